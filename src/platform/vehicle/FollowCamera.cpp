#include "platform/vehicle/FollowCamera.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/vehicle/Vehicle.h"

namespace gh {

void FollowCamera::reflect(Reflect& r) {
    r.field("target", target);
    r.field("distance", distance);
    r.field("height", height);
    r.field("lookHeight", lookHeight);
    r.field("followSharpness", followSharpness);
    r.field("shakeMetres", shakeMetres);
    r.field("wallMargin", sight.radius);
    r.field("middleHeight", sight.middleHeight);
    r.field("nearest", sight.nearest);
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

glm::vec3 FollowCamera::stand(float dt) {
    sight.outSharpness = followSharpness;
    const glm::vec3 at = sight.place(engine(), sight.middle(target->transform()), smoothed_, dt);
    transform().setPosition(at);
    transform().lookAt(lookPoint());
    return at;
}

void FollowCamera::snap() {
    if (!target) return;
    smoothed_ = wantedPosition();
    sight.reset();
    stand(0.0f);
}

void FollowCamera::lateUpdate() {
    if (!target) return;
    const float dt = engine().time().deltaTime();
    const glm::vec3 wanted = wantedPosition();
    smoothed_ += (wanted - smoothed_) * (1.0f - std::exp(-followSharpness * dt));
    const glm::vec3 at = stand(dt);
    // Shake: a fast wobble across the view on top of the smoothed place (which it never feeds),
    // with no random draws so runs stay the same.
    const Vehicle* v = target->getComponent<Vehicle>();
    if (!v || v->shake() <= 0.0f) return;
    const float s = float(engine().time().time());
    const float amount = v->shake() * v->shake() * shakeMetres;
    transform().setPosition(at + amount * (transform().right() * std::sin(s * 47.0f) +
                                           transform().up() * std::sin(s * 61.0f + 1.3f)));
}

}  // namespace gh
