#include "services/AdManager.h"

#include <cstdio>

#include "common/PrefKeys.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"

AdManager* AdManager::instance = nullptr;

namespace {

// The package name comes from scene data: anything outside the unreserved characters is
// percent-encoded so it can only ever be the value of the query key.
std::string queryValue(const std::string& text) {
    std::string out;
    // Bytes are read as unsigned, so one above 127 still gives exactly two hex digits, and hex has
    // room for the percent sign, both digits and the terminator. A space becomes %20.
    for (unsigned char ch : text) {
        const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                           ch == '-' || ch == '.' || ch == '_' || ch == '~';
        if (plain) {
            out += char(ch);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            out += hex;
        }
    }
    return out;
}

}  // namespace

AdManager* AdManager::Instance(const gh::Engine& engine) {
    // This can publish a facade before its awake has run.
    if (!instance) instance = engine.findComponent<AdManager>();
    return instance;
}

void AdManager::reflect(gh::Reflect& r) {
    r.field("PackageName", PackageName);
    r.field("rewardType", rewardType);
    r.field("fromadmanager", fromadmanager);
    r.field("fromlcpage", fromlcpage);
    r.field("storeAppAddress", storeAppAddress);
    r.field("moreGamesAddress", moreGamesAddress);
    r.op("ShowInterstitial", &AdManager::ShowInterstitial);
    r.op("ShowRewarded", &AdManager::ShowRewarded);
    r.op("ShowBanner", &AdManager::ShowBanner);
    r.op("HideBanner", &AdManager::HideBanner);
    r.op("RateUS", &AdManager::RateUS);
    r.op("ShowMoregames", &AdManager::ShowMoregames);
}

void AdManager::awake() {
    // Instance may already have published this very object, so only a different one makes this a
    // copy. A copy returns before countLaunch, which keeps one run from being counted twice.
    if (instance && instance != this) {
        // A later scene's copy: the first facade serves on.
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().keepAcrossScenes = true;
    countLaunch();
    fromadmanager = true;
    fromlcpage = false;
    // The reward signal is connected only here; a service that is absent now is not looked for
    // again.
    if (gh::AdService* ads = engine().findService<gh::AdService>())
        ads->rewardEarned.connectFirst(*this, [this] { OnRewardedEarned(); });
}

void AdManager::onDestroy() {
    // Copies are destroyed too, and must not clear the pointer to the facade that stays.
    if (instance == this) instance = nullptr;
}

void AdManager::countLaunch() {
    gh::Prefs& prefs = engine().prefs();
    for (const char* key : {PrefKeys::sessioncount, PrefKeys::Rateclick})
        if (prefs.getInt(key) == 0) prefs.setInt(key, 0);
    prefs.addInt(PrefKeys::sessioncount, 1);
}

void AdManager::ShowInterstitial() {
    if (gh::AdService* ads = engine().findService<gh::AdService>()) ads->presentInterstitial();
    // The facade outlives the scene change that follows, so the reload still happens.
    invoke(&AdManager::RequestInterstitial, ReloadSeconds);
    // Every exit from a result screen shows one: routine, not an error for the player's terminal.
    engine().log().info("Show Ad");
}

void AdManager::RequestInterstitial() {
    if (gh::AdService* ads = engine().findService<gh::AdService>()) ads->loadInterstitial();
    // Several exits within the wait ask for one new ad.
    cancelInvoke(&AdManager::RequestInterstitial);
}

void AdManager::ShowRewarded() {
    if (gh::AdService* ads = engine().findService<gh::AdService>()) ads->presentRewardedVideo();
}

void AdManager::ShowBanner() {
    if (gh::AdService* ads = engine().findService<gh::AdService>()) ads->loadBanner();
}

void AdManager::HideBanner() {
    gh::AdService* ads = engine().findService<gh::AdService>();
    if (ads && ads->hasBanner()) ads->destroyBanner();
}

void AdManager::OnRewardedEarned() {
    // Only a value of 1 is used up; any other stays as it is.
    if (rewardType == 1) rewardType = 0;
}

std::string AdManager::storePageAddress() const {
    // An address that already has a query is extended with an ampersand. With package a.b, "app"
    // becomes "app?id=a.b" and "app?x=1" becomes "app?x=1&id=a.b".
    const char joint = storeAppAddress.find('?') == std::string::npos ? '?' : '&';
    return storeAppAddress + joint + "id=" + queryValue(PackageName);
}

void AdManager::RateUS() {
    if (gh::Device* device = engine().findService<gh::Device>()) device->openUrl(storePageAddress());
    // Recorded even without a Device service: it tells that the button was pressed, not that the
    // page opened.
    engine().prefs().setInt(PrefKeys::Rateclick, 1);
}

void AdManager::ShowMoregames() {
    if (gh::Device* device = engine().findService<gh::Device>()) device->openUrl(moreGamesAddress);
}
