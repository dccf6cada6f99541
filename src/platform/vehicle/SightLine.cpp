#include "platform/vehicle/SightLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

namespace gh {

namespace {

constexpr float HighestDegrees = 80.0f;  // above the middle, at most this steeply
// The ways round it looks at: higher up, swung to either side, and both.
constexpr std::array<float, 6> Rises{0.0f, 15.0f, 30.0f, 45.0f, 60.0f, 75.0f};
constexpr std::array<float, 7> Swings{0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f};

}  // namespace

glm::quat SightLine::reframe(const glm::vec3& middle, const glm::vec3& wanted, const glm::vec3& placed) {
    const glm::vec3 before = middle - wanted, after = middle - placed;
    if (glm::length(before) < 1e-3f || glm::length(after) < 1e-3f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::rotation(glm::normalize(before), glm::normalize(after));
}

glm::vec3 SightLine::middle(const Transform& truck) const { return truck.transformPoint({0.0f, middleHeight, 0.0f}); }

SightLine::Way SightLine::way(Engine& engine, const glm::vec3& middle, const glm::vec3& wanted, Turn turn) const {
    const glm::vec3 away = wanted - middle;
    const float length = glm::length(away);
    const glm::vec2 flat(away.x, away.z);
    Way w{length > 1e-3f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f), length};
    if ((turn.rise != 0.0f || turn.swing != 0.0f) && glm::length(flat) > 1e-3f) {
        const float elevation =
            std::min(std::atan2(away.y, glm::length(flat)) + glm::radians(turn.rise), glm::radians(HighestDegrees));
        const float heading = std::atan2(flat.y, flat.x) + glm::radians(turn.swing);
        w.direction = {std::cos(heading) * std::cos(elevation), std::sin(elevation),
                       std::sin(heading) * std::cos(elevation)};
    }
    Physics* physics = engine.findService<Physics>();
    RaycastHit hit;
    if (physics && length > 1e-3f && physics->sphereCastView(middle, w.direction, radius, length, hit))
        w.reach = std::clamp(hit.distance, std::min(nearest, length), length);
    return w;
}

SightLine::Turn SightLine::roomyTurn(Engine& engine, const glm::vec3& middle, const glm::vec3& wanted, float needed,
                                     Way& bestWay) const {
    // The most room for the least turn: each degree turned counts as this share of the distance,
    // a degree up more than one aside (a view from overhead shows less of the way ahead).
    constexpr float RiseCost = 0.006f, SwingCost = 0.004f;
    bestWay = way(engine, middle, wanted, Turn{});
    if (bestWay.reach >= needed) return Turn{};
    const float length = glm::length(wanted - middle);
    Turn best;
    float bestScore = -1e9f;
    bool bestRoomy = false;
    for (float swing : Swings)
        for (float rise : Rises) {
            const Turn turn{rise, swing};
            const Way w = way(engine, middle, wanted, turn);
            const bool roomyHere = w.reach >= needed;
            const float score = w.reach / length - RiseCost * rise - SwingCost * std::abs(swing);
            if ((roomyHere && !bestRoomy) || (roomyHere == bestRoomy && score > bestScore))
                best = turn, bestWay = w, bestScore = score, bestRoomy = roomyHere;
        }
    return best;
}

glm::vec3 SightLine::place(Engine& engine, const glm::vec3& middle, const glm::vec3& wanted, float dt) {
    const float length = glm::length(wanted - middle);
    if (length < 1e-3f) return wanted;
    const float needed = std::min(roomy, length);
    const float blend = 1.0f - std::exp(-outSharpness * dt);
    // Round at once when the way it stands on has no room; back towards the wanted way at its
    // pace, as long as the way back leaves room. `w` is always the way along turn_: a sweep
    // asked again along it would find the same, and it is the camera's costliest part.
    Way w{};
    if (turned_) w = way(engine, middle, wanted, turn_);
    if (!turned_ || w.reach < needed) {
        turn_ = roomyTurn(engine, middle, wanted, needed, w);
        turned_ = true;
    } else if (turn_.rise != 0.0f || turn_.swing != 0.0f) {
        Turn back{turn_.rise * (1.0f - blend), turn_.swing * (1.0f - blend)};
        if (std::abs(back.rise) < 0.5f && std::abs(back.swing) < 0.5f) back = Turn{};
        if (const Way b = way(engine, middle, wanted, back); b.reach >= needed) turn_ = back, w = b;
    }
    // In at once; back out at its pace.
    if (reach_ < 0.0f || w.reach <= reach_) reach_ = w.reach;
    else reach_ += (w.reach - reach_) * blend;
    return middle + w.direction * reach_;
}

}  // namespace gh
