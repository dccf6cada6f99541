/*
 * Drains the nitro bar each frame while the truck's nitro flag is on and clears that flag at
 * empty, so the flag on PlayerController is both the trigger and the result.
 */
#include "level/NitroScript.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "truck/PlayerController.h"

namespace {
constexpr float DrainPerSecond = 0.1f;
}

void NitroScript::reflect(gh::Reflect& r) {
    r.field("fillBar", fillBar);
    r.field("fillingSetUp", fillingSetUp);
    r.field("fillvalue", fillvalue);
}

void NitroScript::start() {
    gh::setActive(fillingSetUp, false);
}

void NitroScript::update() {
    PlayerController* truck = PlayerController::instance;
    if (!truck || !fillingSetUp) return;
    if (truck->isNitroEnabled && !fillingSetUp->activeInHierarchy()) fillingSetUp->setActive(true);
    // The clamp lands on exactly zero, which the equality test below needs: 0.001 less 0.002
    // becomes 0, not -0.001.
    if (truck->isNitroEnabled && fillingSetUp->activeInHierarchy())
        fillvalue = std::clamp(fillvalue - DrainPerSecond * engine().time().deltaTime(), 0.0f, 1.0f);
    // The bar stays shown, empty.
    if (fillvalue == 0.0f && truck->isNitroEnabled) truck->isNitroEnabled = false;
    if (fillBar) fillBar->fillAmount = fillvalue;
}
