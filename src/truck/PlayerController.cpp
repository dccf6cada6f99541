#include "truck/PlayerController.h"

#include <algorithm>

#include "frontend/PrefKeys.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/prefs/Prefs.h"

PlayerController* PlayerController::instance = nullptr;

namespace {
constexpr int UpgradedPart = 2;
constexpr float UpgradeHealthFactor = 1.5f;
}  // namespace

void PlayerController::reflect(gh::Reflect& r) {
    r.field("playerHealthImg", playerHealthImg);
    r.field("health", health);
    r.field("maxhealth", maxhealth);
    r.field("isShieldEnabled", isShieldEnabled);
    r.field("isDiffuseEnable", isDiffuseEnable);
    r.field("isNitroEnabled", isNitroEnabled);
    r.field("FrontBfrUpgrade", FrontBfrUpgrade);
    r.field("AfterUpgrade", AfterUpgrade);
    r.field("isUpgraded", isUpgraded);
}

void PlayerController::start() {
    instance = this;
    const int part = engine().prefs().getInt(PrefKeys::selectedPart);
    engine().log().info("selectedPart", part);
    isUpgraded = part == UpgradedPart;
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    playerHealthImg = gm->PlayerHealthBar;
    applyUpgrade();
}

void PlayerController::onDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerController::applyUpgrade() {
    GameManager* gm = GameManager::instance;
    setActive(gm->carUpgradeFilling, isUpgraded);
    setActive(AfterUpgrade, isUpgraded);
    setActive(FrontBfrUpgrade, !isUpgraded);
    if (!isUpgraded) return;
    health *= UpgradeHealthFactor;
    maxhealth *= UpgradeHealthFactor;
}

void PlayerController::update() {
    showHealth();
    if (health <= 0.0f) {
        engine().log().info("levelfail");
        if (GameManager::instance) GameManager::instance->islevelFail = true;
    }
}

void PlayerController::showHealth() {
    if (!playerHealthImg) return;
    if (!healthBar_ || &healthBar_->gameObject() != playerHealthImg.get())
        healthBar_ = playerHealthImg->getComponent<gh::Image>();
    // Health above the maximum (a health carrier at full health) shows a full bar.
    if (healthBar_ && maxhealth > 0.0f) healthBar_->fillAmount = std::min(health / maxhealth, 1.0f);
}
