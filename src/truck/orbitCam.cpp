/*
 * Runs a camera rig in which this object turns by tween while a child carries the camera. The
 * opening starts in start() and ends through the delayed disablethis(), which switches the rig off
 * and shows the HUD. LCAnim() reuses the same turn from a place in front of the truck, but does
 * not switch the rig back on itself. In both, lateUpdate() places the camera child from the rig's
 * current pose.
 */
#include "truck/orbitCam.h"

#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "truck/SelectedTruck.h"

void orbitCam::reflect(gh::Reflect& r) {
    r.field("player", player);
    r.op("LCAnim", &orbitCam::LCAnim);
    r.op("disablethis", &orbitCam::disablethis);
}

void orbitCam::awake() {
    for (gh::Transform* child : transform().children())
        if (child->gameObject().getComponent<gh::Camera>()) {
            view_ = gh::Ref<gh::GameObject>(child->gameObject());
            // Remembered once because lateUpdate() overwrites the child's position every frame;
            // reading it back there would build each correction on the last.
            viewRest_ = child->localPosition();
            return;
        }
}

void orbitCam::start() {
    player = gh::Ref<gh::GameObject>(SelectedTruck::find(engine()));
    turnRound();
    invoke(&orbitCam::disablethis, OpeningSeconds);
}

void orbitCam::turnRound() {
    turn_.cancel();
    glm::vec3 angles = transform().eulerAngles();
    // An absolute heading, not an amount to turn: a rig at yaw 30 ends at 180. Pitch and roll keep
    // their current values.
    angles.y = TurnYaw;
    turn_ = engine().tweens().rotateTo(gameObject(), angles, TurnSeconds);
    turn_.delay(TurnDelay);
}

void orbitCam::disablethis() {
    gameObject().setActive(false);
    if (GameManager::instance) GameManager::instance->ShowHud();
    engine().log().info("orbitcamfinish");
}

void orbitCam::LCAnim() {
    // A level completed inside the opening: the opening's end must not cut the completion orbit.
    cancelInvoke(&orbitCam::disablethis);
    // Covers a call that comes before start(), or after a start() that found no truck.
    if (!player) player = gh::Ref<gh::GameObject>(SelectedTruck::find(engine()));
    if (!player) return;
    const gh::Transform& truck = player->transform();
    transform().setPosition(truck.position() + FrontDistance * truck.forward());
    transform().lookAt(truck.position());
    sight_.reset();  // a new place: no easing out from the old one
    turnRound();
}

void orbitCam::lateUpdate() {
    if (!view_ || !player) return;
    const glm::vec3 wanted = transform().transformPoint(viewRest_);
    const glm::vec3 middle = sight_.middle(player->transform());
    view_->transform().setPosition(sight_.place(engine(), middle, wanted, engine().time().deltaTime()));
    view_->transform().lookAt(middle);
}
