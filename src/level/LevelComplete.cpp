/*
 * Runs once on start: it clears the next-level hand-off, writes the result labels, then adds the
 * run's coins to the stored balance and may raise the unlocked level. After that it only reacts to
 * button operations. The exits first store which menu page to open, then pass through leave(),
 * which asks for an ad and loads a scene. Levels, coins and unlocks live in the preferences, so
 * nothing has to be handed over from the level's own objects.
 */
#include "level/LevelComplete.h"

#include <string>

#include "common/LevelHandOff.h"
#include "common/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"

LevelComplete* LevelComplete::instance = nullptr;

namespace {
constexpr int CompleteTrack = 2;

// The labels are optional: one the scene leaves unset is skipped.
void setText(const gh::Ref<gh::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

// Scene data binds by these strings, so a renamed member must keep its string or the scenes must
// change with it.
void LevelComplete::reflect(gh::Reflect& r) {
    r.field("CoinsText", CoinsText);
    r.field("TotalCoinsText", TotalCoinsText);
    r.field("coinsBalance", coinsBalance);
    r.field("LevelNum", LevelNum);
    r.field("missionCount", missionCount);
    r.field("LCPage", LCPage);
    r.field("rateUspage", rateUspage);
    r.op("Gohome", &LevelComplete::Gohome);
    r.op("GoRetry", &LevelComplete::GoRetry);
    r.op("GoNext", &LevelComplete::GoNext);
    r.op("GoMoregames", &LevelComplete::GoMoregames);
    r.op("rateUs", &LevelComplete::rateUs);
    r.op("rateUsNO", &LevelComplete::rateUsNO);
    r.op("rateUsYes", &LevelComplete::rateUsYes);
    r.op("WatchVideo", &LevelComplete::WatchVideo);
    r.op("WatchForDouble", &LevelComplete::WatchForDouble);
    r.op("Watch50C", &LevelComplete::Watch50C);
    r.op("Subscribe", &LevelComplete::Subscribe);
    r.op("fbLike", &LevelComplete::fbLike);
    r.op("follow", &LevelComplete::follow);
    r.op("Garage", &LevelComplete::Garage);
    r.op("Levels", &LevelComplete::Levels);
    r.op("share", &LevelComplete::share);
}

void LevelComplete::start() {
    instance = this;
    // Only GoNext sets this flag again, so leaving by home or retry keeps it false.
    LevelHandOff::Gonextlevel = false;
    // Opened on its own (a test, a picture) the screen has no music manager: it stays silent.
    if (SoundManager::instance) SoundManager::instance->ChangeBGMusic(CompleteTrack, false);
    showResult();
    payAndUnlock();
}

void LevelComplete::onDestroy() {
    // Clears the pointer only if it still names this object, so a newer screen that has already
    // started keeps its own.
    if (instance == this) instance = nullptr;
}

void LevelComplete::showResult() {
    const gh::Prefs& prefs = engine().prefs();
    const std::string level = std::to_string(prefs.getInt(PrefKeys::selectedLevel));
    // Selected level 7 gives "7/25" here and "LEVEL 7" below.
    setText(missionCount, level + "/" + std::to_string(LevelCount));
    setText(LevelNum, "LEVEL " + level);
    setText(CoinsText, std::to_string(prefs.getInt(PrefKeys::coins)));
}

void LevelComplete::payAndUnlock() {
    gh::Prefs& prefs = engine().prefs();
    // With 400 in the balance and 150 earned, 550 is stored and shown. The earned amount is not
    // cleared here, so each call pays it again; start() makes the one call.
    prefs.addInt(PrefKeys::totalcoins, prefs.getInt(PrefKeys::coins));
    const std::string balance = std::to_string(prefs.getInt(PrefKeys::totalcoins));
    setText(TotalCoinsText, balance);
    setText(coinsBalance, balance);
    // Only the newest level opens the next; a replay of an earlier one opens nothing.
    const int unlocked = prefs.getInt(PrefKeys::LevelsUnlocked);
    // With 7 unlocked, completing level 7 stores 8, while replaying level 3 leaves 7.
    if (prefs.getInt(PrefKeys::selectedLevel) == unlocked) prefs.addInt(PrefKeys::LevelsUnlocked, 1);
}

// Callers write their preferences and hand-off values before calling this, so the next scene finds
// them set.
void LevelComplete::leave(const char* scene) {
    // The ad returns at once; the load happens after this frame.
    if (AdManager* ads = AdManager::Instance(engine())) ads->ShowInterstitial();
    engine().scenes().load(scene);
}

void LevelComplete::Gohome() {
    engine().log().info("Gohome");
    engine().prefs().setString(PrefKeys::GoTOMenu, "Menu");
    leave("Menu");
}

void LevelComplete::GoRetry() {
    engine().prefs().setString(PrefKeys::GoTOMenu, "carselection");
    leave("Menu");
}

// Unlike a retry, this goes through the loading scene, which is handed the menu as its
// destination; the stored page name then selects car selection there.
void LevelComplete::GoNext() {
    engine().log().info("Gonext");
    engine().prefs().setString(PrefKeys::GoTOMenu, "carselection");
    LevelHandOff::Gonextlevel = true;
    LevelHandOff::LevelToGo = "Menu";
    leave("Loading");
}

void LevelComplete::GoMoregames() {
    engine().log().info("GoMG");
    if (AdManager* ads = AdManager::Instance(engine())) ads->ShowMoregames();
}

// Swaps the result page for the rating page; rateUsNO swaps them back.
void LevelComplete::rateUs() {
    engine().log().info("rateUs");
    gh::setActive(LCPage, false);
    gh::setActive(rateUspage, true);
}

void LevelComplete::rateUsNO() {
    engine().log().info("rateUsNO");
    gh::setActive(LCPage, true);
    gh::setActive(rateUspage, false);
}

void LevelComplete::rateUsYes() { engine().log().info("rateUsyes"); }

void LevelComplete::WatchVideo() {
    engine().prefs().addInt(PrefKeys::totalcoins, VideoReward);
}

void LevelComplete::WatchForDouble() { engine().log().info("WatchForDouble"); }
void LevelComplete::Watch50C() { engine().log().info("Watch50C"); }
void LevelComplete::Subscribe() { engine().log().info("Subscribe"); }
void LevelComplete::fbLike() { engine().log().info("fbLike"); }
void LevelComplete::follow() { engine().log().info("follow"); }
void LevelComplete::Garage() { engine().log().info("Garage"); }
void LevelComplete::Levels() { engine().log().info("Levels"); }
