#include "autopilot/Steering.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace gh {

namespace {

constexpr float HalfTurn = 3.14159265f;

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

float Steering::headingError(const TruckView& truck, const glm::vec3& point) {
    const glm::vec3 to = point - truck.position;
    return std::atan2(glm::dot(to, truck.right), glm::dot(to, truck.forward));
}

void Steering::hitTarget() {
    if (reverse_ > 0.0f) return;  // already backing off
    reverse_ = settings_.backOffSeconds;
    reverseSteer_ = 0.0f;
    backingOff_ = true;
}

void Steering::idle() {
    runPast_ = pushing_ = reverse_ = 0.0f;
    backingOff_ = false;
}

glm::vec3 Steering::aimPoint(const TruckView& truck, const std::vector<glm::vec3>& route) const {
    // The route's corners keep clear of what stands in the way; the last stretch is straight.
    for (size_t i = 0; i + 1 < route.size(); ++i)
        if (flatDistance(truck.position, route[i]) >= settings_.lookAhead) return route[i];
    return route.back();
}

DrivingControls Steering::drive(const TruckView& truck, const std::vector<glm::vec3>& route, float dt) {
    DrivingControls c;
    // Backing off from a hit ends once there is room for a run-up.
    if (backingOff_ && flatDistance(truck.position, route.back()) >= settings_.backOffMetres) reverse_ = 0.0f;
    if (reverse_ > 0.0f) {
        reverse_ -= dt;
        c.brake = 1.0f;  // at a standstill the brake pedal backs up
        c.steer = reverseSteer_;
        return c;
    }
    backingOff_ = false;
    if (runPast_ > 0.0f) {
        runPast_ -= dt;
        c.throttle = 1.0f;
        watchProgress(c, truck, dt);
        return c;
    }
    const glm::vec3 aim = aimPoint(truck, route);
    const float error = headingError(truck, aim);
    const float distance = flatDistance(truck.position, route.back());
    if (distance < settings_.runUpMetres && std::fabs(error) > HalfTurn / 3.0f) {
        // Too close to turn onto it: straight on first, for room to come round at hitting speed.
        runPast_ = settings_.runPastSeconds;
        c.throttle = 1.0f;
        watchProgress(c, truck, dt);
        return c;
    }
    c.steer = std::clamp(error * settings_.steerPerRadian, -1.0f, 1.0f);
    // Slow enough through a sharp turn that the circle fits inside the way left to the target.
    const float cornerKmh = distance < settings_.closeMetres ? settings_.closeCornerKmh : settings_.cornerKmh;
    if (std::fabs(error) > HalfTurn / 5.0f && truck.speedKmh > cornerKmh) c.brake = 0.6f;
    else c.throttle = 1.0f;
    watchProgress(c, truck, dt);
    return c;
}

DrivingControls Steering::waitFor(const TruckView& truck, const glm::vec3& target, float dt) {
    DrivingControls c;
    backingOff_ = false;
    if (runPast_ > 0.0f) {  // out of a spot where backing up got nowhere
        runPast_ -= dt;
        c.throttle = 1.0f;
        return c;
    }
    reverse_ = 0.0f;
    const float error = headingError(truck, target);
    if (flatDistance(truck.position, target) < settings_.waitMetres) {
        c.brake = 1.0f;  // straight back, still facing it
    } else if (std::fabs(error) > HalfTurn / 6.0f) {
        c.throttle = settings_.waitTurnThrottle;  // come round slowly to face it
        c.steer = error > 0.0f ? 1.0f : -1.0f;
    }
    watchProgress(c, truck, dt);
    return c;
}

void Steering::watchProgress(const DrivingControls& c, const TruckView& truck, float dt) {
    const bool pushing = (c.throttle > 0.5f || c.brake > 0.5f) && truck.speedKmh < settings_.stuckKmh;
    pushing_ = pushing ? pushing_ + dt : 0.0f;
    if (pushing_ < settings_.stuckSeconds) return;
    pushing_ = 0.0f;
    runPast_ = 0.0f;
    // Out the way it did not go: back up after pushing forward, drive on after backing up.
    reverse_ = c.throttle > 0.5f ? settings_.reverseSeconds : 0.0f;
    reverseSteer_ = c.steer > 0.0f ? -1.0f : 1.0f;
    if (reverse_ == 0.0f) runPast_ = settings_.reverseSeconds;
}

}  // namespace gh
