#include "level/fillingscript.h"

#include <algorithm>

#include "common/TruckStatus.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

fillingscript* fillingscript::instance = nullptr;

namespace {
constexpr float ChargePerSecond = 0.1f;
constexpr float DrainPerSecond = 0.03f;
constexpr float PowerAfterEmpty = 2.0f;  // seconds the power stays on once the bar is empty
}  // namespace

void fillingscript::reflect(gh::Reflect& r) {
    r.field("fillBar", fillBar);
    r.field("fillsetup", fillsetup);
    r.field("value", value);
    r.op("disablePower", &fillingscript::disablePower);
}

void fillingscript::start() {
    instance = this;
    // The truck's own start shows the bar too: whichever starts last, the bar follows the truck in play.
    const TruckStatus* truck = TruckStatus::instance;
    setActive(fillsetup, truck && truck->isUpgraded);
}

void fillingscript::onDestroy() {
    if (instance == this) instance = nullptr;
}

void fillingscript::update() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    const float dt = engine().time().deltaTime();
    engine().log().info("power", gm->isPowerEnable);
    if (value < 1.0f && !gm->isPowerEnable) value = std::clamp(value + ChargePerSecond * dt, 0.0f, 1.0f);
    if (gm->isPowerEnable) value = std::clamp(value - DrainPerSecond * dt, 0.0f, 1.0f);
    // Scheduled again in every frame the bar sits empty; the later calls find the power off.
    if (value == 0.0f && gm->isPowerEnable) invoke(&fillingscript::disablePower, PowerAfterEmpty);
    if (fillBar) fillBar->fillAmount = value;
}

void fillingscript::disablePower() {
    if (GameManager::instance) GameManager::instance->isPowerEnable = false;
}
