/*
 * Computes matrices from a PoseState and keeps nothing between calls, so equal input gives equal
 * output. root moves the whole body and part places one primitive, asking swingDegrees for the
 * angle when the part is a limb. part does not include root's motion. A pose name that no branch
 * matches, such as "idle", gives an identity root and no swing.
 */
#include "platform/render/ModelPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"

namespace gh {

namespace {

constexpr float TwoPi = 6.2831853f;
constexpr float EaseSeconds = 0.3f;

// Rises from 0 to 1 over the first 0.3 seconds of a pose, so 0.15 seconds gives 0.5. The old pose
// is not blended in: limbs start again from rest.
float ease(const PoseState& s) { return std::clamp(s.sinceChange / EaseSeconds, 0.0f, 1.0f); }

float wave(const PoseState& s, float hz) { return std::sin(s.time * hz * TwoPi); }

// Left and right limbs swing opposite; arms swing against the legs.
float side(PartRole role) {
    // Roles that are not limbs also get -1, so swingDegrees tests the role as well.
    return role == PartRole::ArmLeft || role == PartRole::LegRight ? 1.0f : -1.0f;
}

bool isArm(PartRole r) { return r == PartRole::ArmLeft || r == PartRole::ArmRight; }
bool isLeg(PartRole r) { return r == PartRole::LegLeft || r == PartRole::LegRight; }

}  // namespace

float ModelPose::swingDegrees(PartRole role, const PoseState& s) {
    const float e = ease(s);
    if (s.pose == "walk" || s.pose == "run") {
        const bool run = s.pose == "run";
        const float amp = run ? 45.0f : 28.0f;
        const float w = wave(s, run ? 2.6f : 1.4f);
        // At the peak of a fully eased walk the left arm and right leg are at 28 degrees, the
        // right arm and left leg at -28.
        return isArm(role) || isLeg(role) ? e * amp * w * side(role) : 0.0f;
    }
    // Each arm moves between 60 and 100 degrees once eased in, one at its highest as the other is
    // at its lowest.
    if (s.pose == "attack") {
        // Arms reach forward and claw.
        return isArm(role) ? e * (80.0f + 20.0f * wave(s, 3.0f) * side(role)) : 0.0f;
    }
    return 0.0f;
}

glm::mat4 ModelPose::root(const PoseState& s) {
    glm::mat4 m(1.0f);
    if (s.pose == "down") {
        // Falls onto its back, pivoting at the feet, and lies a little above the ground.
        const float e = ease(s);
        m = glm::translate(m, glm::vec3(0.0f, 0.18f * e, 0.0f));
        // A positive turn about X takes the top towards +Z, which is backwards here.
        m = glm::rotate(m, glm::radians(88.0f * e), glm::vec3(1, 0, 0));
    } else if (s.pose == "attack") {
        // Lunges forward in time with the claws.
        const float lunge = std::max(0.0f, wave(s, 3.0f)) * ease(s);
        // Only the positive half of the wave counts, so the body lunges for half of each cycle and
        // holds still for the rest.
        m = glm::translate(m, glm::vec3(0.0f, 0.0f, -0.15f * lunge));
        m = glm::rotate(m, glm::radians(-8.0f - 10.0f * lunge), glm::vec3(1, 0, 0));
    } else if (s.pose == "run") {
        m = glm::rotate(m, glm::radians(-10.0f * ease(s)), glm::vec3(1, 0, 0));
    } else if (s.pose == "walk") {
        // The absolute value gives two bobs a cycle, one a step. The 1.4 must match the walk rate
        // in swingDegrees or the bob drifts from the legs.
        m = glm::translate(m, glm::vec3(0.0f, 0.04f * std::abs(wave(s, 1.4f)) * ease(s), 0.0f));
    }
    return m;
}

glm::mat4 ModelPose::part(const ModelPart& p, const PoseState& s) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p.offset);
    switch (p.role) {
        case PartRole::SteerWheel:
            // Steering comes before spin in the product, so the axle turns with the wheel;
            // swapped, the steering axis would tumble as the wheel rolls.
            m = glm::rotate(m, glm::radians(-s.steerDegrees), glm::vec3(0, 1, 0));
            [[fallthrough]];
        case PartRole::Wheel:
            // The axle is the model's X; rolling forward (-Z) turns the top forward, negative about +X.
            m = glm::rotate(m, -s.wheelSpin, glm::vec3(1, 0, 0));
            break;
        case PartRole::Icon:
            m = glm::translate(m, glm::vec3(0.0f, 0.12f * std::sin(s.time * TwoPi * 0.6f), 0.0f));
            m = glm::rotate(m, s.time * 2.0f, glm::vec3(0, 1, 0));
            break;
        case PartRole::ArmLeft:
        case PartRole::ArmRight:
        case PartRole::LegLeft:
        case PartRole::LegRight: {
            // Limbs hang from their top.
            const float pivotY = 0.5f * p.size.y;
            // Moves the origin to the limb's top, turns, and moves back, so a limb 0.8 high keeps
            // the point at 0.4 still. A positive swing takes the lower end forward.
            m = glm::translate(m, glm::vec3(0.0f, pivotY, 0.0f));
            m = glm::rotate(m, glm::radians(swingDegrees(p.role, s)), glm::vec3(1, 0, 0));
            m = glm::translate(m, glm::vec3(0.0f, -pivotY, 0.0f));
            break;
        }
        case PartRole::Fixed:
            break;
    }
    // The rightmost factor acts first: size, then the part's own rotation, then the role's motion
    // and offset. A cylinder laid on its side by its rotation therefore still spins about the
    // axle.
    return glm::scale(m * glm::mat4_cast(eulerDegrees(p.rotation)), p.size);
}

}  // namespace gh
