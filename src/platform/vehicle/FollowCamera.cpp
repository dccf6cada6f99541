/*
 * Eases a camera towards a place behind its target, then shortens the line from the look point to
 * that place where a static collider blocks it. Two values carry over between frames and are eased
 * apart: smoothed_, the unobstructed place, and reach_, the distance along the line. Keeping them
 * separate means a wall does not disturb the following motion. snap sets both at once, while
 * lateUpdate eases them and adds shake last.
 */
#include "platform/vehicle/FollowCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/Vehicle.h"

namespace gh {

void FollowCamera::reflect(Reflect& r) {
    r.field("target", target);
    r.field("distance", distance);
    r.field("height", height);
    r.field("lookHeight", lookHeight);
    r.field("followSharpness", followSharpness);
    r.field("shakeMetres", shakeMetres);
    r.field("wallMargin", wallMargin);
    r.field("pullInSharpness", pullInSharpness);
    r.field("nearest", nearest);
    r.op("snap", &FollowCamera::snap);
}

void FollowCamera::start() { snap(); }

void FollowCamera::follow(GameObject& truck) {
    target = Ref<GameObject>(truck);
    snap();
}

glm::vec3 FollowCamera::wantedPosition() {
    const Transform& t = target->transform();
    // The truck's heading on the ground: a truck on its nose or roof keeps the last good one.
    glm::vec3 flat = t.forward();
    flat.y = 0.0f;
    // Below 0.2 the forward vector is nearly vertical, and normalising the small remainder would
    // make the heading jump about.
    if (glm::length(flat) > 0.2f) heading_ = glm::normalize(flat);
    return t.position() - heading_ * distance + glm::vec3(0.0f, height, 0.0f);
}

glm::vec3 FollowCamera::lookPoint() const { return target->transform().position() + glm::vec3(0.0f, lookHeight, 0.0f); }

float FollowCamera::clearReach(const glm::vec3& place) {
    const glm::vec3 from = lookPoint();
    const float length = glm::length(place - from);
    Physics* physics = engine().findService<Physics>();
    RaycastHit hit;
    if (!physics || length < 1e-3f || !physics->raycastStatic(from, place - from, length + wallMargin, hit))
        return length;
    // The ray runs wallMargin past the place, so a wall just behind the camera counts too. With
    // length 7, a hit at 5 and margin 0.3 the reach is 4.7. The lower bound is capped at length to
    // keep the clamp's range valid when the place is closer than nearest.
    return std::clamp(hit.distance - wallMargin, std::min(nearest, length), length);
}

void FollowCamera::snap() {
    if (!target) return;
    smoothed_ = wantedPosition();
    reach_ = clearReach(smoothed_);
    const glm::vec3 from = lookPoint();
    const glm::vec3 away = smoothed_ - from;
    const float length = glm::length(away);
    transform().setPosition(length > 1e-3f ? from + away * (reach_ / length) : smoothed_);
    transform().lookAt(from);
}

void FollowCamera::lateUpdate() {
    if (!target) return;
    const float dt = engine().time().deltaTime();
    const glm::vec3 wanted = wantedPosition();
    // The exponential makes the easing depend on elapsed time, not frame count: sharpness 5 over
    // 1/60 s closes about 8% of the gap.
    const float blend = 1.0f - std::exp(-followSharpness * dt);
    smoothed_ += (wanted - smoothed_) * blend;
    // Walls between the truck and the camera's place bring it in along the way to the truck.
    const glm::vec3 from = lookPoint();
    const glm::vec3 away = smoothed_ - from;
    const float length = glm::length(away);
    const float allowed = clearReach(smoothed_);
    // No snap has set the reach yet, so the first value is taken without easing.
    if (reach_ < 0.0f) reach_ = allowed;
    const float sharpness = allowed < reach_ ? pullInSharpness : followSharpness;
    reach_ += (allowed - reach_) * (1.0f - std::exp(-sharpness * dt));
    // The line itself may have shortened this frame; the camera must not end up beyond its
    // smoothed place.
    reach_ = std::min(reach_, length);
    const glm::vec3 at = length > 1e-3f ? from + away * (reach_ / length) : smoothed_;
    transform().setPosition(at);
    transform().lookAt(from);
    // Shake: a fast wobble across the view on top of the smoothed place (which it never feeds),
    // with no random draws so runs stay the same.
    const Vehicle* v = target->getComponent<Vehicle>();
    // Squaring makes light shakes fade faster: shake 0.5 gives a quarter of shakeMetres. The
    // offset comes after lookAt, so the view shifts without turning.
    if (!v || v->shake() <= 0.0f) return;
    const float s = float(engine().time().time());
    const float amount = v->shake() * v->shake() * shakeMetres;
    transform().setPosition(at + amount * (transform().right() * std::sin(s * 47.0f) +
                                           transform().up() * std::sin(s * 61.0f + 1.3f)));
}

}  // namespace gh
