/*
 * Waits for a trigger object to become active, then attaches this object to the truck once and has
 * it ride along. update() makes the attachment and records the pose relative to the truck;
 * lateUpdate() rebuilds the world pose from that record each frame, so a shift for an obstacle
 * never becomes part of it.
 */
#include "truck/rotatearoundplayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

void rotatearoundplayer::reflect(gh::Reflect& r) {
    r.field("chackEnable", chackEnable);
    r.field("player", player);
    r.field("camPos", camPos);
    r.field("parented", parented);
}

void rotatearoundplayer::start() {
    camPos = gh::Ref<gh::GameObject>(engine().find("LCcamPos"));
    player = gh::Ref<gh::GameObject>(engine().findWithTag("Player"));
}

void rotatearoundplayer::update() {
    if (parented || !chackEnable || !chackEnable->activeInHierarchy()) return;
    if (!camPos || !player) return;
    transform().setPosition(camPos->transform().position());
    parented = true;
    transform().setParent(&player->transform(), true);
    // Read only after setParent(), since local values are relative to the truck from then on; the
    // true argument keeps the world pose.
    ride_ = transform().localPosition();
    rideTurn_ = transform().localRotation();
    sight_.reset();
}

void rotatearoundplayer::lateUpdate() {
    // Stands back if something else has reparented the object.
    if (!parented || !player || transform().parent() != &player->transform()) return;
    const gh::Transform& truck = player->transform();
    const glm::vec3 middle = sight_.middle(truck), wanted = truck.transformPoint(ride_);
    const glm::vec3 placed = sight_.place(engine(), middle, wanted, engine().time().deltaTime());
    transform().setPosition(placed);
    // Applied right to left: the recorded turn, the truck's rotation, then the correction for the
    // shifted place.
    transform().setRotation(gh::SightLine::reframe(middle, wanted, placed) * truck.rotation() * rideTurn_);
}
