#include "level/SavePointPanel.h"

#include "level/GameManager.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace {
constexpr int CountdownFrames = 125;  // the bar empties by 0.008 a frame
}

void SavePointPanel::reflect(gh::Reflect& r) {
    r.field("fillBar", fillBar);
    r.field("countTimer", countTimer);
    r.field("isShowing", isShowing);
    r.op("ContinueGame", &SavePointPanel::ContinueGame);
    r.op("ExitGame", &SavePointPanel::ExitGame);
}

// Each showing counts from full. The frame the panel comes up in does not count, whether its
// update runs in that frame (shown again) or only from the next (shown first, after start()).
void SavePointPanel::onEnable() {
    countTimer = 1.0f;
    isShowing = true;
    framesShown_ = 0;
    shownInFrame_ = engine().time().frameCount();
    if (fillBar) fillBar->fillAmount = countTimer;
}

void SavePointPanel::update() {
    // The continue button's video holds the countdown until it closes.
    if (const gh::AdService* ads = engine().findService<gh::AdService>(); ads && ads->isShowing()) return;
    if (!isShowing || engine().time().frameCount() == shownInFrame_) return;
    ++framesShown_;
    countTimer = 1.0f - float(framesShown_) / float(CountdownFrames);
    if (fillBar) fillBar->fillAmount = countTimer;
    if (framesShown_ >= CountdownFrames) {
        isShowing = false;
        ExitGame();
    }
}

void SavePointPanel::ContinueGame() {
    engine().log().info("---- MenuWatchVideo Click");
    if (GameManager::instance) GameManager::instance->ContinueAfterVideo();
}

void SavePointPanel::ExitGame() {
    if (GameManager::instance) GameManager::instance->CloseWatchVideo();
}
