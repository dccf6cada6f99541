#include "platform/render/ModelPose.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "platform/core/Transform.h"

namespace gh {

namespace {

constexpr float TwoPi = 6.2831853f;
const glm::vec3 XAxis(1, 0, 0), YAxis(0, 1, 0), ZAxis(0, 0, 1);

bool isFigurePart(PartRole r) { return r == PartRole::Fixed || r == PartRole::ArmLeft || r == PartRole::ArmRight; }

// Swings a limb about its top end: forward about X, outwards about Z (left limbs out to -X).
glm::mat4 limb(glm::mat4 m, const ModelPart& p, float forward, float out, bool left) {
    const float pivotY = 0.5f * p.size.y;
    m = glm::translate(m, glm::vec3(0.0f, pivotY, 0.0f));
    m = glm::rotate(m, glm::radians(left ? -out : out), ZAxis);
    m = glm::rotate(m, glm::radians(forward), XAxis);
    return glm::translate(m, glm::vec3(0.0f, -pivotY, 0.0f));
}

// The upper body turns and folds at the hips; the legs stay as they stand.
glm::mat4 upperBody(const PoseState& s) {
    const Stance& st = s.stance;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, s.hipHeight, 0.0f));
    m = glm::rotate(m, glm::radians(st.twist), YAxis);
    m = glm::rotate(m, glm::radians(-st.bend), XAxis);
    return glm::translate(m, glm::vec3(0.0f, -s.hipHeight, 0.0f));
}

// The turn taking direction a onto direction b.
glm::quat turnBetween(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 axis = glm::cross(a, b);
    const float sine = glm::length(axis);
    if (sine < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(std::atan2(sine, glm::dot(a, b)), axis / sine);
}

// A bar standing along its local Y between the frame and a wheel: its end further out follows
// the wheel's rise, the bar turning about its other end and stretching to reach.
glm::mat4 suspensionBar(const ModelPart& p, const PoseState& s) {
    const glm::quat rest = eulerDegrees(p.rotation);
    const glm::vec3 half = rest * glm::vec3(0.0f, 0.5f * p.size.y, 0.0f);
    glm::vec3 fixed = p.offset + half, free = p.offset - half;
    if (std::abs(fixed.x) > std::abs(free.x)) std::swap(fixed, free);
    const glm::vec3 reached = free + glm::vec3(0.0f, ModelPose::wheelRise(s, free.x, free.z), 0.0f);
    const glm::vec3 was = free - fixed, now = reached - fixed;
    const float stretch = glm::length(now) / glm::length(was);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), 0.5f * (fixed + reached));
    m *= glm::mat4_cast(turnBetween(glm::normalize(was), glm::normalize(now)) * rest);
    return glm::scale(m, glm::vec3(p.size.x, p.size.y * stretch, p.size.z));
}

}  // namespace

float ModelPose::wheelRise(const PoseState& s, float x, float z) {
    float best = 0.0f, nearest = 1e30f;
    for (int i = 0; i < s.wheelCount; ++i) {
        const WheelTravel& w = s.wheels[size_t(i)];
        const float d = (w.x - x) * (w.x - x) + (w.z - z) * (w.z - z);
        if (d < nearest) nearest = d, best = w.rise;
    }
    return best;
}

glm::mat4 ModelPose::root(const PoseState& s) {
    const Stance& st = s.stance;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, s.footing + st.lift, st.shift));
    m = glm::rotate(m, glm::radians(st.roll), ZAxis);
    return glm::rotate(m, glm::radians(st.lean), XAxis);
}

glm::mat4 ModelPose::part(const ModelPart& p, const PoseState& s) {
    if (p.role == PartRole::Suspension) return suspensionBar(p, s);
    const Stance& st = s.stance;
    glm::mat4 m = s.legLength > 0.0f && isFigurePart(p.role) ? upperBody(s) : glm::mat4(1.0f);
    glm::vec3 at = p.offset;
    if (p.role == PartRole::Wheel || p.role == PartRole::SteerWheel) at.y += wheelRise(s, at.x, at.z);
    m = glm::translate(m, at);
    switch (p.role) {
        case PartRole::SteerWheel:
            m = glm::rotate(m, glm::radians(-s.steerDegrees), YAxis);
            [[fallthrough]];
        case PartRole::Wheel:
            // The axle is the model's X; rolling forward (-Z) turns the top forward, negative about +X.
            m = glm::rotate(m, -s.wheelSpin, XAxis);
            break;
        case PartRole::Icon:
            m = glm::translate(m, glm::vec3(0.0f, 0.12f * std::sin(s.time * TwoPi * 0.6f), 0.0f));
            m = glm::rotate(m, s.time * 2.0f, YAxis);
            break;
        case PartRole::ArmLeft:
            m = limb(m, p, st.arm[0], st.armOut[0], true);
            break;
        case PartRole::ArmRight:
            m = limb(m, p, st.arm[1], st.armOut[1], false);
            break;
        case PartRole::LegLeft:
            m = limb(m, p, st.leg[0], st.legOut[0], true);
            break;
        case PartRole::LegRight:
            m = limb(m, p, st.leg[1], st.legOut[1], false);
            break;
        case PartRole::Fixed:
        case PartRole::Suspension:
            break;
    }
    return glm::scale(m * glm::mat4_cast(eulerDegrees(p.rotation)), p.size);
}

}  // namespace gh
