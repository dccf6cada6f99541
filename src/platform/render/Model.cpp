#include "platform/render/Model.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/FigureMotion.h"
#include "platform/render/WheelHubs.h"

namespace gh {

void Model::reflect(Reflect& r) {
    r.field("parts", parts);
    r.field("maxSteerDegrees", maxSteerDegrees);
    r.field("footing", footing);
}

namespace {

// This figure's own number in 0..1, from where it first stood: a crowd does not step in time.
float seedAt(const glm::vec3& p) {
    const float h = std::sin(p.x * 12.9898f + p.z * 78.233f) * 43758.547f;
    return h - std::floor(h);
}

}  // namespace

void Model::start() {
    lastPosition_ = transform().position();
    lastForward_ = transform().forward();
    tracked_ = true;
    posedAt_ = engine().time().ticks();
    state_.seed = seedAt(lastPosition_);
}

void Model::followAnimator(const Animator& animator) {
    if (!animator.pose().empty()) setPose(animator.pose());
    chasing_ = animator.chasing();
}

void Model::catchUp() {
    if (const Animator* animator = gameObject().getComponentInParent<Animator>()) followAnimator(*animator);
    const int64_t now = engine().time().ticks();
    const float owed = float(Time::toSeconds(now - posedAt_));
    posedAt_ = now;
    state_.footing = footing;
    advance(owed);
}

void Model::setPose(const std::string& pose) {
    if (pose == state_.pose) return;
    state_.from = state_.pose;
    state_.fromStance = state_.stance;
    state_.pose = pose;
    state_.time = 0.0f;
    state_.sinceChange = 0.0f;
}

namespace {

// What the parts say about the model's build: its wheels and its legs.
struct Build {
    float wheelRadius = 0.0f;
    float wheelBase = 0.0f;
    float legLength = 0.0f;
    float hipHeight = 0.0f;
};

// Every figure in one walk over the parts: it runs for every model every drawing.
Build buildOf(const std::vector<ModelPart>& parts) {
    Build b;
    float steerZ = 0.0f, fixedZ = 0.0f;
    int steer = 0, fixed = 0;
    for (const ModelPart& p : parts) {
        if (p.role == PartRole::LegLeft || p.role == PartRole::LegRight) {
            b.legLength = std::max(b.legLength, p.size.y);
            b.hipHeight = std::max(b.hipHeight, p.offset.y + 0.5f * p.size.y);
            continue;
        }
        const bool steers = p.role == PartRole::SteerWheel;
        if (!steers && p.role != PartRole::Wheel) continue;
        if (b.wheelRadius == 0.0f) b.wheelRadius = 0.5f * std::max(p.size.y, p.size.z);
        if (steers) {
            steerZ += p.offset.z;
            ++steer;
        } else {
            fixedZ += p.offset.z;
            ++fixed;
        }
    }
    if (steer && fixed) b.wheelBase = std::abs(steerZ / float(steer) - fixedZ / float(fixed));
    return b;
}

bool isWheel(const ModelPart& p) { return p.role == PartRole::Wheel || p.role == PartRole::SteerWheel; }

}  // namespace

float Model::wheelBase() const { return buildOf(parts).wheelBase; }

float Model::wheelRadius() const { return buildOf(parts).wheelRadius; }

const WheelHubs* Model::hubs() const {
    for (const auto& c : gameObject().components())
        if (const auto* h = componentCast<const WheelHubs>(c.get())) return h;
    return nullptr;
}

// Each wheel the object rides on lifts the drawn wheel nearest it by its spring's travel.
void Model::rideSprings() {
    state_.wheelCount = 0;
    const WheelHubs* h = hubs();
    if (!h) return;
    const int n = std::min(h->hubCount(), PoseState::MaxWheels);
    for (int i = 0; i < n; ++i) {
        const glm::vec3 c = h->hubCentre(i);
        const ModelPart* nearest = nullptr;
        float best = 1e30f;
        for (const ModelPart& p : parts) {
            if (!isWheel(p)) continue;
            const glm::vec2 apart(p.offset.x - c.x, p.offset.z - c.z);
            const float d = glm::dot(apart, apart);
            if (d < best) best = d, nearest = &p;
        }
        if (!nearest) return;
        state_.wheels[size_t(state_.wheelCount++)] = {c.x, c.z, c.y - nearest->offset.y};
    }
}

// The gait's cycle follows the ground covered; a jump further than anything walks in one
// drawing (a placement) moves the figure without a step.
void Model::walkOn(float metres, float dt) {
    constexpr float FastestWalk = 15.0f;  // metres a second
    if (metres > FastestWalk * dt) metres = 0.0f;
    const float ease = std::min(1.0f, dt * 5.0f);
    state_.speed += (metres / dt - state_.speed) * ease;
    state_.hurry += ((chasing_ ? 1.0f : 0.0f) - state_.hurry) * std::min(1.0f, dt * 3.0f);
    state_.stride = std::fmod(state_.stride + metres / FigureMotion::cycleMetres(state_), 1.0f);
}

void Model::advance(float dt) {
    if (dt <= 0.0f) return;
    state_.time += dt;
    state_.sinceChange += dt;
    const Build build = buildOf(parts);
    state_.legLength = build.legLength;
    state_.hipHeight = build.hipHeight;
    const Transform& t = transform();
    const glm::vec3 position = t.position(), forward = t.forward();
    if (!tracked_) {
        lastPosition_ = position;
        lastForward_ = forward;
        tracked_ = true;
    }
    const glm::vec3 moved = position - lastPosition_;
    const float along = glm::dot(moved, forward);  // forward travel this frame, negative reversing
    if (build.wheelRadius > 0.0f) {
        state_.wheelSpin = std::fmod(state_.wheelSpin + along / build.wheelRadius, 6.2831853f);
        rideSprings();
    }

    // The steering that makes a car of this wheel base turn as the object turned.
    if (build.wheelBase > 0.0f) {
        const float turned = std::atan2(glm::dot(glm::cross(lastForward_, forward), t.up()), glm::dot(lastForward_, forward));
        float target = 0.0f;
        if (std::abs(along) > 1e-4f) target = glm::degrees(std::atan(build.wheelBase * -turned / along));
        target = std::clamp(target, -maxSteerDegrees, maxSteerDegrees);
        // Ease towards it, so physics jitter does not shake the wheels.
        state_.steerDegrees += (target - state_.steerDegrees) * std::min(1.0f, dt * 10.0f);
    }
    if (build.legLength > 0.0f) {
        walkOn(glm::length(glm::vec2(moved.x, moved.z)), dt);
        state_.stance = FigureMotion::shown(state_);
    }
    lastPosition_ = position;
    lastForward_ = forward;
}

}  // namespace gh
