#include "platform/render/Model.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/anim/Animator.h"

namespace gh {

void Model::reflect(Reflect& r) {
    r.field("parts", parts);
    r.field("maxSteerDegrees", maxSteerDegrees);
}

void Model::start() {
    lastPosition_ = transform().position();
    lastForward_ = transform().forward();
    tracked_ = true;
    posedAt_ = engine().time().ticks();
}

void Model::catchUp() {
    if (const Animator* animator = gameObject().getComponentInParent<Animator>())
        if (!animator->pose().empty()) setPose(animator->pose());
    const int64_t now = engine().time().ticks();
    const float owed = float(Time::toSeconds(now - posedAt_));
    posedAt_ = now;
    advance(owed);
}

void Model::setPose(const std::string& pose) {
    if (pose == state_.pose) return;
    state_.pose = pose;
    state_.time = 0.0f;
    state_.sinceChange = 0.0f;
}

namespace {

struct Wheels {
    float radius = 0.0f;
    float base = 0.0f;
};

// Both wheel figures in one walk over the parts: it runs for every model every frame.
Wheels wheelsOf(const std::vector<ModelPart>& parts) {
    Wheels w;
    bool sized = false;
    float steerZ = 0.0f, fixedZ = 0.0f;
    int steer = 0, fixed = 0;
    for (const ModelPart& p : parts) {
        const bool steers = p.role == PartRole::SteerWheel;
        if (!steers && p.role != PartRole::Wheel) continue;
        if (!sized) {
            w.radius = 0.5f * std::max(p.size.y, p.size.z);
            sized = true;
        }
        if (steers) {
            steerZ += p.offset.z;
            ++steer;
        } else {
            fixedZ += p.offset.z;
            ++fixed;
        }
    }
    if (steer && fixed) w.base = std::abs(steerZ / float(steer) - fixedZ / float(fixed));
    return w;
}

}  // namespace

float Model::wheelBase() const { return wheelsOf(parts).base; }

float Model::wheelRadius() const { return wheelsOf(parts).radius; }

void Model::advance(float dt) {
    if (dt <= 0.0f) return;
    state_.time += dt;
    state_.sinceChange += dt;
    const Transform& t = transform();
    const glm::vec3 position = t.position(), forward = t.forward();
    if (!tracked_) {
        lastPosition_ = position;
        lastForward_ = forward;
        tracked_ = true;
        return;
    }
    const glm::vec3 moved = position - lastPosition_;
    const float along = glm::dot(moved, forward);  // forward travel this frame, negative reversing
    const Wheels wheels = wheelsOf(parts);
    const float radius = wheels.radius;
    if (radius > 0.0f) state_.wheelSpin = std::fmod(state_.wheelSpin + along / radius, 6.2831853f);

    // The steering that makes a car of this wheel base turn as the object turned.
    const float base = wheels.base;
    if (base > 0.0f) {
        const float turned = std::atan2(glm::dot(glm::cross(lastForward_, forward), t.up()), glm::dot(lastForward_, forward));
        float target = 0.0f;
        if (std::abs(along) > 1e-4f) target = glm::degrees(std::atan(base * -turned / along));
        target = std::clamp(target, -maxSteerDegrees, maxSteerDegrees);
        // Ease towards it, so physics jitter does not shake the wheels.
        state_.steerDegrees += (target - state_.steerDegrees) * std::min(1.0f, dt * 10.0f);
    }
    lastPosition_ = position;
    lastForward_ = forward;
}

}  // namespace gh
