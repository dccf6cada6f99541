#pragma once
// Stands in for an ad network, with no network: each ad "loads" after a short delay, and
// showing one puts up a full-screen panel with a close button (or, with panels off, a log
// line and a close at the end of the frame). A rewarded video earns its reward when closed.
//
// Loading counts unscaled time. The game freezes time behind its briefing, pause and continue
// panels, exactly when it may ask for an ad; a network keeps loading regardless, and an ad
// requested while time is frozen must still arrive.
#include <cstdint>
#include <vector>

#include "platform/ads/AdKind.h"
#include "platform/ads/AdService.h"
#include "platform/core/Ref.h"

namespace gh {

class Engine;
class GameObject;

class LocalAdService : public AdService {
public:
    enum class Presentation { Panel, LogLine };
    static constexpr float DefaultLoadSeconds = 1.0f;

    struct Shown {
        AdKind kind;
        int64_t frame;
    };

    // Starts loading an interstitial and a rewarded video at once, as a network's service does.
    LocalAdService(Engine& engine, Presentation presentation, float loadSeconds = DefaultLoadSeconds);

    void loadInterstitial() override;
    void presentInterstitial() override;
    void presentRewardedVideo() override;
    void loadBanner() override;
    void destroyBanner() override;
    bool hasBanner() const override { return banner_.state != State::Empty; }

    bool isLoaded(AdKind kind) const;
    bool rewardedVideoReady() const override { return isLoaded(AdKind::Rewarded) && !showing_.active; }
    // The full-screen ad being shown, if any.
    bool isShowing() const override { return showing_.active; }
    // The player closes the full-screen ad; a rewarded video earns its reward, once.
    void closeAd();
    const std::vector<Shown>& shown() const { return shown_; }

    // Finishes loads that are due, shows a banner that has loaded, closes a logged ad.
    void endFrame(Engine& engine) override;

private:
    enum class State { Empty, Loading, Ready };
    struct AdSlot {
        State state = State::Empty;
        int64_t due = 0;
    };
    void startLoading(AdSlot& slot);
    void present(AdSlot& slot, AdKind kind);
    void showBanner();
    void record(AdKind kind);
    AdSlot& slotOf(AdKind kind);
    const AdSlot& slotOf(AdKind kind) const;

    Engine& engine_;
    Presentation presentation_;
    int64_t loadTicks_;
    AdSlot interstitial_, rewarded_, banner_;
    struct Showing {
        bool active = false;
        AdKind kind = AdKind::Interstitial;
        Ref<GameObject> panel;
    } showing_;
    Ref<GameObject> bannerPanel_;
    std::vector<Shown> shown_;
};

}  // namespace gh
