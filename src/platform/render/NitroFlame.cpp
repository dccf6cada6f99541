/*
 * Adds one exhaust's flame to a billboard batch. The time gives each tongue its phase, and the
 * phase gives its place, colour, width and fade, so equal inputs draw an equal flame.
 */
#include "platform/render/NitroFlame.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/render/BillboardBatch.h"
#include "platform/render/CameraView.h"
#include "platform/render/EffectNoise.h"

namespace gh {

void NitroFlame::add(BillboardBatch& batch, const Exhaust& exhaust, const CameraView& view, double now) {
    // A zero direction cannot be normalised without giving NaN, so the flame then blows along +Z.
    const glm::vec3 dir = glm::length(exhaust.direction) > 0.0f ? glm::normalize(exhaust.direction) : glm::vec3(0, 0, 1);
    const double cycles = now / double(Cycle);
    // Nine tongues sharing a 0.18 s cycle are born 0.02 s apart.
    for (int i = 0; i < Tongues; ++i) {
        // Each tongue is born at the pipe in its turn and streams back.
        const double phase = cycles + double(i) / Tongues;
        const float t = float(phase - std::floor(phase));
        // The whole part of the phase changes only when the tongue is reborn, so its wobble keeps
        // one value for a whole life.
        const auto born = uint32_t(int64_t(std::floor(phase)));
        const float wobble = effectNoise(born, uint32_t(i)) - 0.5f;
        const glm::vec3 p = exhaust.position + dir * (Length * t) + view.right * (0.12f * wobble * t) +
                            view.up * (0.1f * t * t);
        const glm::vec3 hot(1.0f, 0.95f, 0.7f), mid(1.0f, 0.55f, 0.1f), cool(0.85f, 0.15f, 0.05f);
        const glm::vec3 c = t < 0.4f ? glm::mix(hot, mid, t / 0.4f) : glm::mix(mid, cool, (t - 0.4f) / 0.6f);
        const float half = 0.12f + 0.22f * t;
        batch.addQuad(p, view.right, view.up, glm::vec2(half), glm::vec4(c, 0.9f * (1.0f - t)), 1.0f);
    }
    // The core at the pipe, bright whatever the tongues are doing.
    batch.addQuad(exhaust.position + dir * 0.08f, view.right, view.up, glm::vec2(0.14f), {0.85f, 0.9f, 1.0f, 0.95f}, 1.0f);
}

}  // namespace gh
