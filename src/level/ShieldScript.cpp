/*
 * Drains the shield bar by frame time while the truck's shield flag is on, then clears the flag
 * and hides the bar. The flag lives on PlayerController, so other code starts the shield there and
 * this component ends it.
 */
#include "level/ShieldScript.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "truck/PlayerController.h"

namespace {
constexpr float DrainPerSecond = 0.015f;
}

void ShieldScript::reflect(gh::Reflect& r) {
    r.field("fillBar", fillBar);
    r.field("fillingSetUp", fillingSetUp);
    r.field("fillvalue", fillvalue);
}

void ShieldScript::start() {
    gh::setActive(fillingSetUp, false);
}

void ShieldScript::update() {
    PlayerController* truck = PlayerController::instance;
    if (!truck || !fillingSetUp) return;
    if (truck->isShieldEnabled && !fillingSetUp->activeInHierarchy()) fillingSetUp->setActive(true);
    engine().log().info("Value", truck->isShieldEnabled);
    if (truck->isShieldEnabled && fillingSetUp->activeInHierarchy())
        fillvalue = std::clamp(fillvalue - DrainPerSecond * engine().time().deltaTime(), 0.0f, 1.0f);
    // Exact comparison works because the clamp stops at zero. The value stays there, so a shield
    // switched on again ends within the same update.
    if (fillvalue == 0.0f && truck->isShieldEnabled) {
        truck->isShieldEnabled = false;
        fillingSetUp->setActive(false);
    }
    if (fillBar) fillBar->fillAmount = fillvalue;
}
