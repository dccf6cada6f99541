/*
 * Waits in update until chackEnable is active in the scene, then moves once to camPos and becomes
 * the player's child.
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
    // Both lookups replace whatever the scene data held in these fields.
    camPos = gh::Ref<gh::GameObject>(engine().find("LCcamPos"));
    player = gh::Ref<gh::GameObject>(engine().findWithTag("Player"));
}

void rotatearoundplayer::update() {
    if (parented || !chackEnable || !chackEnable->activeInHierarchy()) return;
    if (!camPos || !player) return;
    transform().setPosition(camPos->transform().position());
    // Makes the move a single event: later frames leave at the first test, even if chackEnable
    // goes inactive.
    parented = true;
    transform().setParent(&player->transform(), true);
}
