#include "autopilot/Steering.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace gh {

namespace {

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

float Steering::headingError(const TruckView& truck, const glm::vec3& point) {
    const glm::vec3 to = point - truck.position;
    return std::atan2(glm::dot(to, truck.right), glm::dot(to, truck.forward));
}

void Steering::hitTarget() {
    if (reverse_ > 0.0f || runPast_ > 0.0f) return;  // already on its way out
    runPast_ = settings_.runPastSeconds;
    runPastSteer_ = 0.0f;
}

void Steering::shakeOff(const TruckView& truck, const glm::vec3& target) {
    // Straight on only pushes it further: this wins over running past.
    if (reverse_ > 0.0f || (runPast_ > 0.0f && runPastSteer_ != 0.0f)) return;
    runPast_ = settings_.runPastSeconds;
    runPastSteer_ = headingError(truck, target) > 0.0f ? -1.0f : 1.0f;
}

void Steering::getAway(const TruckView& truck, const glm::vec3& from) {
    if (reverse_ > 0.0f || runPast_ > 0.0f) return;
    // Back up from an attacker in front, drive on from one behind.
    if (glm::dot(from - truck.position, truck.forward) > 0.0f) {
        reverse_ = settings_.escapeSeconds;
        reverseSteer_ = 0.0f;
    } else {
        runPast_ = settings_.escapeSeconds;
        runPastSteer_ = 0.0f;
    }
}

void Steering::breakOut() {
    runPast_ = pushing_ = 0.0f;
    reverse_ = settings_.breakOutSeconds;
    reverseSteer_ = breakOutSteer_;
    breakOutSteer_ = -breakOutSteer_;
}

void Steering::idle() { runPast_ = pushing_ = reverse_ = 0.0f; }

glm::vec3 Steering::aimPoint(const TruckView& truck, const std::vector<glm::vec3>& route) const {
    // The route's corners keep clear of what stands in the way; the last stretch is straight.
    for (size_t i = 0; i + 1 < route.size(); ++i)
        if (flatDistance(truck.position, route[i]) >= settings_.lookAhead) return route[i];
    return route.back();
}

glm::vec3 Steering::dodge(const TruckView& truck, const glm::vec3& aim, const std::vector<glm::vec3>& props) const {
    const float aimAhead = glm::dot(aim - truck.position, truck.forward);
    const glm::vec3* nearest = nullptr;
    // A target just past the prop is hit anyway: the prop only counts well short of it.
    float nearestAhead = std::min(settings_.propAheadMetres, aimAhead - settings_.propShortMetres);
    for (const glm::vec3& p : props) {
        const glm::vec3 to = p - truck.position;
        const float ahead = glm::dot(to, truck.forward);
        if (ahead <= 0.0f || ahead >= nearestAhead || std::fabs(glm::dot(to, truck.right)) >= settings_.propSideMetres)
            continue;
        nearest = &p, nearestAhead = ahead;
    }
    if (!nearest) return aim;
    // Past it on the side the aim lies.
    const float way = glm::dot(aim - *nearest, truck.right) >= 0.0f ? 1.0f : -1.0f;
    return *nearest + truck.right * (way * settings_.propDodgeMetres);
}

bool Steering::carryOn(DrivingControls& c, const TruckView& truck, float dt) {
    if (reverse_ > 0.0f) {
        reverse_ -= dt;
        c.brake = 1.0f;  // at a standstill the brake pedal backs up
        c.steer = reverseSteer_;
        return true;
    }
    if (runPast_ > 0.0f) {
        runPast_ -= dt;
        // Room to turn needs no speed: faster, a wall met on the way is ridden up and stuck on.
        c.throttle = truck.speedKmh < settings_.runOnKmh ? 1.0f : 0.0f;
        c.steer = runPastSteer_;
        watchProgress(c, truck, dt);
        return true;
    }
    return false;
}

DrivingControls Steering::drive(const TruckView& truck, const std::vector<glm::vec3>& route,
                                const std::vector<glm::vec3>& props, float dt) {
    DrivingControls c;
    if (carryOn(c, truck, dt)) return c;
    const glm::vec3 corner = aimPoint(truck, route);
    const glm::vec3 aim = dodge(truck, corner, props);
    const float error = headingError(truck, aim);
    const float distance = flatDistance(truck.position, route.back());
    if (distance < settings_.runUpMetres && std::fabs(error) > settings_.runUpRadians) {
        // Too close to turn onto it: straight on first, for room to come round at hitting speed;
        // with a wall ahead, backing off instead, the nose swinging round towards it.
        if (truck.clearAhead < settings_.runUpClearMetres) {
            reverse_ = settings_.runPastSeconds;
            reverseSteer_ = error > 0.0f ? -1.0f : 1.0f;
        } else {
            runPast_ = settings_.runPastSeconds;
            runPastSteer_ = 0.0f;
        }
        carryOn(c, truck, dt);
        return c;
    }
    c.steer = std::clamp(error * settings_.steerPerRadian, -1.0f, 1.0f);
    // Slow enough through a sharp turn that the circle fits inside the way left to the target.
    const float cornerKmh = distance < settings_.closeMetres ? settings_.closeCornerKmh : settings_.cornerKmh;
    if (std::fabs(error) > settings_.sharpTurnRadians && truck.speedKmh > cornerKmh) c.brake = settings_.cornerBrake;
    else c.throttle = 1.0f;
    // A long straight stretch: the nitro.
    c.nitro = aim == corner && std::fabs(error) < settings_.nitroRadians && truck.speedKmh > settings_.nitroFromKmh &&
              flatDistance(truck.position, aim) > settings_.nitroMetres;
    watchProgress(c, truck, dt);
    return c;
}

DrivingControls Steering::waitFor(const TruckView& truck, const glm::vec3& target, float dt) {
    if (underAttack_) return circle(truck, target, dt);
    DrivingControls c;
    if (runPast_ > 0.0f) {  // out of a spot where backing up got nowhere
        runPast_ -= dt;
        c.throttle = 1.0f;
        return c;
    }
    reverse_ = 0.0f;
    const float error = headingError(truck, target);
    if (flatDistance(truck.position, target) < settings_.waitMetres) {
        c.brake = 1.0f;  // straight back, still facing it
    } else if (std::fabs(error) > settings_.waitFacingRadians) {
        c.throttle = settings_.waitTurnThrottle;  // come round slowly to face it
        c.steer = error > 0.0f ? 1.0f : -1.0f;
    }
    watchProgress(c, truck, dt);
    return c;
}

DrivingControls Steering::circle(const TruckView& truck, const glm::vec3& target, float dt) {
    DrivingControls c;
    if (carryOn(c, truck, dt)) return c;
    glm::vec3 out = truck.position - target;
    out.y = 0.0f;
    const float r = glm::length(out);
    out = r > 0.1f ? out / r : -truck.forward;
    // Round it the way the truck already heads, aiming an eighth of a turn ahead on the circle.
    glm::vec3 along{out.z, 0.0f, -out.x};
    if (glm::dot(along, truck.forward) < 0.0f) along = -along;
    const glm::vec3 aim = target + (out + along) * (settings_.circleMetres * 0.7071f);
    c.steer = std::clamp(headingError(truck, aim) * settings_.steerPerRadian, -1.0f, 1.0f);
    if (truck.speedKmh < settings_.circleKmh) c.throttle = 1.0f;
    watchProgress(c, truck, dt);
    return c;
}

void Steering::watchProgress(const DrivingControls& c, const TruckView& truck, float dt) {
    const bool pushing = (c.throttle > 0.5f || c.brake > 0.5f) && truck.speedKmh < settings_.stuckKmh;
    pushing_ = pushing ? pushing_ + dt : 0.0f;
    if (pushing_ < (underAttack_ ? settings_.attackedStuckSeconds : settings_.stuckSeconds)) return;
    pushing_ = 0.0f;
    runPast_ = 0.0f;
    // Out the way it did not go: back up after pushing forward, drive on after backing up.
    reverse_ = c.throttle > 0.5f ? settings_.reverseSeconds : 0.0f;
    reverseSteer_ = c.steer > 0.0f ? -1.0f : 1.0f;
    runPastSteer_ = 0.0f;
    if (reverse_ == 0.0f) runPast_ = settings_.reverseSeconds;
}

}  // namespace gh
