#include "level/SavePointPanel.h"

#include "level/GameManager.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace {
constexpr float StepPerFrame = 0.008f;
}

void SavePointPanel::reflect(gh::Reflect& r) {
    r.field("fillBar", fillBar);
    r.field("countTimer", countTimer);
    r.field("isShowing", isShowing);
    r.op("ContinueGame", &SavePointPanel::ContinueGame);
    r.op("ExitGame", &SavePointPanel::ExitGame);
}

void SavePointPanel::start() {
    countTimer = 1.0f;
    isShowing = true;
}

void SavePointPanel::update() {
    // The continue button's video holds the countdown until it closes.
    if (const gh::AdService* ads = engine().findService<gh::AdService>(); ads && ads->isShowing()) return;
    if (isShowing) {
        countTimer -= StepPerFrame;
        if (fillBar) fillBar->fillAmount = countTimer;
    }
    if (countTimer <= 0.0f && isShowing) {
        isShowing = false;
        ExitGame();
    }
}

void SavePointPanel::ContinueGame() {
    engine().log().info("---- MenuWatchVideo Click");
    if (GameManager::instance) GameManager::instance->ContinueAfterVideo();
    // The next failure shows the countdown full again.
    isShowing = true;
    countTimer = 1.0f;
}

void SavePointPanel::ExitGame() {
    if (GameManager::instance) GameManager::instance->CloseWatchVideo();
}
