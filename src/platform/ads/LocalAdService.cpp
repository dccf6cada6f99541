/*
 * Moves three ad slots from Empty through Loading to Ready and puts their ads on screen. Requests
 * only set a due time; endFrame makes the slots ready, so it must run every frame. Presenting a
 * full-screen ad empties its slot and fills showing_, which lets one such ad show at a time. A
 * banner has no present call: it shows as soon as it is due, and its slot stays Ready until
 * destroyBanner.
 */
#include "platform/ads/LocalAdService.h"

#include <string>

#include "platform/ads/AdPanel.h"
#include "platform/core/Engine.h"

namespace gh {

// A negative or NaN delay becomes 0, and the ads are then ready at the next endFrame.
LocalAdService::LocalAdService(Engine& engine, Presentation presentation, float loadSeconds)
    : engine_(engine), presentation_(presentation), loadTicks_(Time::toTicks(loadSeconds > 0 ? loadSeconds : 0)) {
    startLoading(interstitial_);
    startLoading(rewarded_);
}

void LocalAdService::loadInterstitial() { startLoading(interstitial_); }

void LocalAdService::presentInterstitial() { present(interstitial_, AdKind::Interstitial); }

void LocalAdService::presentRewardedVideo() {
    // Must be read before present, which empties the slot and marks an ad as showing; afterwards
    // this test would always be false.
    const bool wasReady = rewarded_.state == State::Ready && !showing_.active;
    present(rewarded_, AdKind::Rewarded);
    if (wasReady) startLoading(rewarded_);
}

void LocalAdService::loadBanner() {
    if (banner_.state != State::Empty) {
        engine_.log().info("ad banner already requested");
        return;
    }
    startLoading(banner_);
}

void LocalAdService::destroyBanner() {
    if (banner_.state == State::Empty) return;
    // Clearing the slot also cancels a banner still loading, since endFrame no longer finds it
    // due.
    banner_ = {};
    if (GameObject* p = bannerPanel_.get()) engine_.destroy(*p);
    bannerPanel_.reset();
    engine_.log().info("ad banner removed");
}

bool LocalAdService::isLoaded(AdKind kind) const { return slotOf(kind).state == State::Ready; }

void LocalAdService::startLoading(AdSlot& slot) {
    if (slot.state != State::Empty) return;  // one is on its way or waiting already
    // With a delay of 1 second, a request at 5 seconds is ready in the first endFrame at or after
    // 6.
    slot = {State::Loading, engine_.time().unscaledTicks() + loadTicks_};
}

void LocalAdService::present(AdSlot& slot, AdKind kind) {
    const std::string name(adKindName(kind));
    if (showing_.active) {
        engine_.log().info("ad " + name + " not shown: another ad is showing");
        return;
    }
    if (slot.state != State::Ready) {
        engine_.log().info("ad " + name + " not loaded yet");
        return;
    }
    // The ad is used up here. An interstitial needs a new loadInterstitial call before it can show
    // again.
    slot = {};
    showing_ = {true, kind, {}};
    if (presentation_ == Presentation::Panel) showing_.panel = Ref<GameObject>(AdPanel::create(engine_, kind));
    record(kind);
}

void LocalAdService::showBanner() {
    banner_.state = State::Ready;
    if (presentation_ == Presentation::Panel) bannerPanel_ = Ref<GameObject>(AdPanel::createBanner(engine_));
    record(AdKind::Banner);
}

void LocalAdService::closeAd() {
    if (!showing_.active) return;
    const AdKind kind = showing_.kind;
    if (GameObject* p = showing_.panel.get()) engine_.destroy(*p);
    // Cleared before the reward is raised, so a listener that calls closeAd again earns nothing
    // more, and one that presents another ad is not refused. The kind is copied first because this
    // wipes it.
    showing_ = {};
    engine_.log().info("ad " + std::string(adKindName(kind)) + " closed");
    if (kind == AdKind::Rewarded) rewardEarned.raise();
}

void LocalAdService::endFrame(Engine& engine) {
    const int64_t now = engine.time().unscaledTicks();
    for (AdSlot* s : {&interstitial_, &rewarded_})
        if (s->state == State::Loading && s->due <= now) s->state = State::Ready;
    if (banner_.state == State::Loading && banner_.due <= now) showBanner();
    // Headless there is no one to press close; a panel that went some other way counts as closed.
    if (showing_.active && (presentation_ == Presentation::LogLine || !showing_.panel)) closeAd();
}

void LocalAdService::record(AdKind kind) {
    shown_.push_back({kind, engine_.time().frameCount()});
    engine_.log().info("ad " + std::string(adKindName(kind)) + " shown");
}

LocalAdService::AdSlot& LocalAdService::slotOf(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return interstitial_;
        case AdKind::Rewarded: return rewarded_;
        case AdKind::Banner: return banner_;
    }
    // Reached only by a value outside the enum.
    return interstitial_;
}

const LocalAdService::AdSlot& LocalAdService::slotOf(AdKind kind) const {
    return const_cast<LocalAdService*>(this)->slotOf(kind);
}

}  // namespace gh
