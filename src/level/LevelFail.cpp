/*
 * Restores normal time and switches the music on start, then waits for button operations. Home and
 * retry both ask for an interstitial first and then load a scene; retry also names the level scene
 * for the loading screen to open. The selected level and theme are only relied on, never written,
 * which is why a retry returns to the same place.
 */
#include "level/LevelFail.h"

#include "common/LevelHandOff.h"
#include "common/LevelTable.h"
#include "common/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/prefs/Prefs.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"

namespace {
constexpr int FailTrack = 3;
}

void LevelFail::reflect(gh::Reflect& r) {
    r.field("LFpage", LFpage);
    r.field("RateUsPage", RateUsPage);
    r.op("Gohome", &LevelFail::Gohome);
    r.op("Retry", &LevelFail::Retry);
    r.op("Moregames", &LevelFail::Moregames);
    r.op("rateUs", &LevelFail::rateUs);
    r.op("rateUsNo", &LevelFail::rateUsNo);
    r.op("rateUsYes", &LevelFail::rateUsYes);
    r.op("Watch", &LevelFail::Watch);
    r.op("Subscribe", &LevelFail::Subscribe);
    r.op("fbLike", &LevelFail::fbLike);
    r.op("follow", &LevelFail::follow);
    r.op("Garage", &LevelFail::Garage);
    r.op("Levels", &LevelFail::Levels);
}

void LevelFail::start() {
    // The level may have left time frozen behind its continue panel.
    engine().time().setTimeScale(1.0f);
    // The music manager may be absent, in which case the screen stays silent.
    if (SoundManager::instance) SoundManager::instance->ChangeBGMusic(FailTrack, false);
}

// Without an ad manager this does nothing and the caller still changes scene.
void LevelFail::showInterstitial() {
    if (AdManager* ads = AdManager::Instance(engine())) ads->ShowInterstitial();
}

void LevelFail::Gohome() {
    showInterstitial();
    engine().scenes().load("Menu");
}

void LevelFail::Retry() {
    showInterstitial();
    // The destination is worked out from the saved theme and must be set before the loading scene
    // starts, since that scene is the only one loaded here.
    LevelHandOff::LevelToGo = LevelTable::themeScene(engine().prefs().getInt(PrefKeys::selectedTheme));
    engine().scenes().load("Loading");
}

void LevelFail::Moregames() {
    if (AdManager* ads = AdManager::Instance(engine())) ads->ShowMoregames();
}

// Exactly one of the two pages is active after this; rateUsNo reverses it.
void LevelFail::rateUs() {
    engine().log().info("rateUs");
    gh::setActive(LFpage, false);
    gh::setActive(RateUsPage, true);
}

void LevelFail::rateUsNo() {
    engine().log().info("rateUsNO");
    gh::setActive(LFpage, true);
    gh::setActive(RateUsPage, false);
}

void LevelFail::rateUsYes() { engine().log().info("rateUsYes"); }
void LevelFail::Watch() { engine().log().info("Watch"); }
void LevelFail::Subscribe() { engine().log().info("Subscribe"); }
void LevelFail::fbLike() { engine().log().info("fbLike"); }
void LevelFail::follow() { engine().log().info("follow"); }
void LevelFail::Garage() { engine().log().info("Garage"); }
void LevelFail::Levels() { engine().log().info("Levels"); }
