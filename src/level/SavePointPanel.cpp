#include "level/SavePointPanel.h"

#include "level/GameManager.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "services/AdManager.h"

namespace {
constexpr int CountdownFrames = 125;  // the bar empties by 0.008 a frame
}

void SavePointPanel::reflect(gh::Reflect& r) {
    r.field("fillBar", fillBar);
    r.field("continueLabel", continueLabel);
    r.field("readyText", readyText);
    r.field("loadingText", loadingText);
    r.field("countTimer", countTimer);
    r.field("isShowing", isShowing);
    r.op("WatchVideo", &SavePointPanel::WatchVideo);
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
    videoWanted_ = false;
    if (fillBar) fillBar->fillAmount = countTimer;
    showReadiness(engine().findService<gh::AdService>());
}

void SavePointPanel::update() {
    const gh::AdService* ads = engine().findService<gh::AdService>();
    const bool ready = ads && ads->rewardedVideoReady();
    showReadiness(ads);
    if (videoWanted_ && ready) {
        videoWanted_ = false;
        showVideo();
    }
    // The continue button's video holds the countdown until it closes, and while it loads for a press.
    if (videoWanted_ || (ads && ads->isShowing())) return;
    if (!isShowing || engine().time().frameCount() == shownInFrame_) return;
    ++framesShown_;
    countTimer = 1.0f - float(framesShown_) / float(CountdownFrames);
    if (fillBar) fillBar->fillAmount = countTimer;
    if (framesShown_ >= CountdownFrames) {
        isShowing = false;
        ExitGame();
    }
}

void SavePointPanel::onDisable() { videoWanted_ = false; }

void SavePointPanel::showReadiness(const gh::AdService* ads) {
    const bool loading = ads && !ads->rewardedVideoReady() && !ads->isShowing();
    if (continueLabel) continueLabel->text = loading ? loadingText : readyText;
}

void SavePointPanel::WatchVideo() {
    const gh::AdService* ads = engine().findService<gh::AdService>();
    if (ads && ads->rewardedVideoReady()) {
        showVideo();
        return;
    }
    engine().log().info("continue video still loading");
    videoWanted_ = true;
}

void SavePointPanel::showVideo() {
    if (AdManager* ads = AdManager::Instance(engine())) ads->ShowRewarded();
}

void SavePointPanel::ContinueGame() {
    engine().log().info("---- MenuWatchVideo Click");
    if (GameManager::instance) GameManager::instance->ContinueAfterVideo();
}

void SavePointPanel::ExitGame() {
    if (GameManager::instance) GameManager::instance->CloseWatchVideo();
}
