#pragma once
// The advertising service as the game uses it: interstitials, rewarded videos and banners.
#include "platform/ads/AdNotification.h"
#include "platform/core/Service.h"

namespace gh {

class AdService : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Ads;

    // Requests a new interstitial and loads it in the background.
    virtual void loadInterstitial() = 0;
    // Shows the loaded interstitial, if one is loaded.
    virtual void presentInterstitial() = 0;
    // Shows the loaded rewarded video, if one is loaded, and begins to load the next one.
    virtual void presentRewardedVideo() = 0;
    // A rewarded video has loaded and nothing covers the game: presentRewardedVideo shows it.
    virtual bool rewardedVideoReady() const = 0;
    // Requests a new banner, which shows once it has loaded.
    virtual void loadBanner() = 0;
    // Removes the current banner.
    virtual void destroyBanner() = 0;
    // The service holds a banner (loading or showing): the time to call destroyBanner.
    virtual bool hasBanner() const = 0;
    // A full-screen ad covers the game; what counts down behind it waits.
    virtual bool isShowing() const = 0;

    // Raised when the player has earned the reward of a rewarded video.
    AdNotification rewardEarned;
};

}  // namespace gh
