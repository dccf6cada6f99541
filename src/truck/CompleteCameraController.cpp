/*
 * Looks up the selected truck once, in awake, and measures the offset there; each lateUpdate then
 * reapplies it to the truck's current position. The lookup replaces whatever player held from
 * scene data, and without a truck the camera stays where it is.
 */
#include "truck/CompleteCameraController.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "truck/SelectedTruck.h"

void CompleteCameraController::reflect(gh::Reflect& r) {
    r.field("player", player);
    r.field("offset", offset);
}

void CompleteCameraController::awake() {
    player = gh::Ref<gh::GameObject>(SelectedTruck::find(engine()));
    if (player) offset = transform().position() - player->transform().position();
}

void CompleteCameraController::lateUpdate() {
    if (!player) return;
    const glm::vec3 at = player->transform().position();
    const glm::vec3 middle = sight_.middle(player->transform());
    // The offset is added without turning it by the truck's rotation, so the camera does not swing
    // round when the truck steers.
    transform().setPosition(sight_.place(engine(), middle, at + offset, engine().time().deltaTime()));
    transform().lookAt(at);
    engine().log().info("offsetX", offset.x);
}
