#pragma once
// The advertising facade, kept across scenes: interstitials on leaving a result screen,
// rewarded videos, banners, the launch count, and the store pages.
#include <string>

#include "platform/core/Component.h"

class AdManager : public gh::Component {
    GH_COMPONENT(AdManager)
public:
    static constexpr float ReloadSeconds = 2.0f;

    std::string PackageName;  // the app's id in the store
    int rewardType = 0;
    bool fromadmanager = false;
    bool fromlcpage = false;
    // The store's app-details address; the app's page adds "id" = PackageName to it.
    std::string storeAppAddress;
    // The maker's page in the store.
    std::string moreGamesAddress;

    // The facade; found among the loaded objects when none has published itself yet.
    static AdManager* Instance(const gh::Engine& engine);

    void reflect(gh::Reflect& r) override;
    void awake() override;
    void onDestroy() override;

    void ShowInterstitial();
    void RequestInterstitial();
    void ShowRewarded();
    void ShowBanner();
    void HideBanner();
    void OnRewardedEarned();
    void RateUS();
    void ShowMoregames();

    // The app's store page: storeAppAddress with the query key id set to PackageName.
    std::string storePageAddress() const;

private:
    void countLaunch();

    static AdManager* instance;
};
