/*
 * Works out how much props darken the ground around them. A model matrix becomes a footprint, a
 * rectangle on the ground with a height; the height sets how far and how strongly it shades, and
 * the distance to the rectangle sets how much of that a point gets.
 */
#include "platform/render/GroundOcclusion.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace gh {

namespace {

// The farthest a bottom may stand above the ground and still touch it (a ramp's sunk end, a kerb).
constexpr float Touching = 0.35f;

}  // namespace

// Zero inside the rectangle; outside, the overshoots along its two axes combine as a right
// triangle's sides, so 3 and 4 give 5.
float GroundOcclusion::distance(glm::vec2 p, const Footprint& f) {
    const glm::vec2 d = p - f.centre;
    float outside = 0.0f;
    for (const glm::vec2& axis : {f.halfX, f.halfZ}) {
        const float half = glm::length(axis);
        // A side with no length has no direction to divide out.
        if (half < 1e-6f) continue;
        const float along = std::abs(glm::dot(d, axis / half)) - half;
        if (along > 0.0f) outside += along * along;
    }
    return std::sqrt(outside);
}

std::optional<GroundOcclusion::Footprint> GroundOcclusion::footprintOf(const glm::mat4& model, float groundY) {
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        const float y = (model * glm::vec4(corner, 1.0f)).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // Parts floating above the ground or wholly sunk into it leave no footprint.
    if (low > groundY + Touching || high <= groundY) return std::nullopt;
    Footprint f;
    const glm::vec3 centre(model[3]);
    f.centre = {centre.x, centre.z};
    f.halfX = 0.5f * glm::vec2(model[0].x, model[0].z);
    f.halfZ = 0.5f * glm::vec2(model[2].x, model[2].z);
    // A part turned on its side (a log) spreads its height across the ground.
    const glm::vec2 halfY = 0.5f * glm::vec2(model[1].x, model[1].z);
    // The tilted height replaces the shorter half side only when it outspans both.
    if (glm::length(halfY) > glm::length(f.halfX) && glm::length(halfY) > glm::length(f.halfZ)) {
        (glm::length(f.halfX) < glm::length(f.halfZ) ? f.halfX : f.halfZ) = halfY;
    }
    f.height = high - groundY;
    return f;
}

// A height of 1 gives 1.1; the limits take over below 0.4 and above 3.8.
float GroundOcclusion::reach(const Footprint& f) { return std::clamp(0.6f + 0.5f * f.height, 0.8f, 2.5f); }

float GroundOcclusion::at(glm::vec2 point, const std::vector<Footprint>& footprints) {
    float open = 1.0f;
    for (const Footprint& f : footprints) {
        const float r = reach(f);
        const float d = distance(point, f);
        if (d >= r) continue;
        // Low props shade less than walls.
        const float strength = 0.55f * std::clamp(f.height / 1.5f, 0.3f, 1.0f);
        // Squaring fades the shade softly: halfway out, a prop 1.5 high leaves 1 - 0.55 * 0.25,
        // about 0.86.
        const float t = 1.0f - d / r;
        open *= 1.0f - strength * t * t;
    }
    return std::max(open, Darkest);
}

}  // namespace gh
