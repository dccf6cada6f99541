/*
 * Sends each frame either to the level side, which keeps the record of the level and lets the
 * Autopilot drive, or to the front-end side, which presses buttons at a player's pace. A win is
 * filed in two steps: the level sets pendingReport_, and the first front-end frame outside
 * "Loading" adds the balance and files the record. A loss is filed at once and ends the campaign.
 * Both go through levelOver, and stop prints the summary and sets finished_, after which frames do
 * nothing.
 */
#include "autopilot/Campaign.h"

#include <algorithm>

#include "autopilot/FrontEndButtons.h"
#include "autopilot/ScreenButtons.h"
#include "common/LevelTable.h"
#include "common/PrefKeys.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace gh {

Campaign::Campaign(Engine& engine, CampaignSettings settings, std::FILE* out)
    : engine_(engine), settings_(settings), out_(out), pilot_(engine) {}

// The count is checked as well as the wins because all_of is true for an empty list, so a campaign
// stopped before its first result still returns 1.
int Campaign::exitCode() const {
    const bool allWon = int(levels_.size()) == settings_.lastLevel &&
                        std::all_of(levels_.begin(), levels_.end(), [](const CampaignLevel& l) { return l.won; });
    return finished_ && allWon ? 0 : 1;
}

void Campaign::beforeFrame() {
    if (finished_) return;
    const double dt = engine_.time().unscaledDeltaTime();
    sinceProgress_ += dt;
    sincePress_ += dt;
    const std::string& scene = engine_.scenes().activeScene();
    if (GameManager::instance && scene.rfind("Theme", 0) == 0) inLevel();
    else inFrontEnd(scene);
    // The finished_ test matters here: either branch above may have called stop in this very
    // frame, and a second call would print the summary twice.
    if (!finished_ && sinceProgress_ > settings_.stallLimitSeconds) stop("the game stopped answering in scene " + scene);
}

void Campaign::inLevel() {
    const GameManager& gm = *GameManager::instance;
    const Prefs& prefs = engine_.prefs();
    // Starts a record once per level. After a win pendingReport_ stays set until the front end
    // files it, so the frames left in the won level cannot wipe current_.
    if (!playing_ && !pendingReport_ && !gm.islevelCompleted && !gm.islevelFail) {
        current_ = CampaignLevel{};
        current_.level = prefs.getInt(PrefKeys::selectedLevel);
        current_.truck = prefs.getInt(PrefKeys::SelectedCar);
        levelStart_ = engine_.time().time();
        wallStart_ = std::chrono::steady_clock::now();
        playing_ = true;
        sinceProgress_ = 0;
    }
    if (playing_) {
        // A level whose clock runs is getting on; only one standing still for long has stalled.
        if (engine_.time().deltaTicks() > 0) sinceProgress_ = 0;
        current_.gameSeconds = engine_.time().time() - levelStart_;
        current_.kills = gm.TargetCompleted;
        current_.coinsEarned = gm.Coins;
        current_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        // Tested before the failure and the time limit, so a win in the same frame as either still
        // counts. It does not return, so the pilot goes on being called until the scene changes.
        if (gm.islevelCompleted) {
            playing_ = false;
            pendingReport_ = true;  // the result screen pays the coins in
        } else if (gm.islevelFail) {
            levelOver(false, "failed");
            return;
        } else if (current_.gameSeconds > settings_.levelLimitSeconds) {
            levelOver(false, "over the time limit");
            return;
        }
    }
    pilot_.beforeFrame();
}

void Campaign::inFrontEnd(const std::string& scene) {
    if (pendingReport_ && scene != "Loading") {
        pendingReport_ = false;
        // Must come before levelOver, which copies current_ into levels_ and prints it.
        current_.balance = engine_.prefs().getInt(PrefKeys::totalcoins);
        levelOver(true, "");
        if (current_.level >= settings_.lastLevel) {
            stop("");
            return;
        }
        // A win that opens nothing would have the campaign play the same level for ever.
        if (engine_.prefs().getInt(PrefKeys::LevelsUnlocked) <= current_.level) {
            stop("level " + std::to_string(current_.level + 1) + " did not open after level " +
                 std::to_string(current_.level) + " was won");
            return;
        }
    }
    // The pace clock restarts only on a press that landed; a failed one is tried again next frame.
    // Presses leave sinceProgress_ alone, so the whole way between two levels has to fit in
    // stallLimitSeconds.
    if (sincePress_ >= settings_.pressSeconds && pressFrontEnd(scene)) sincePress_ = 0;
}

void Campaign::levelOver(bool won, const std::string& why) {
    current_.won = won;
    current_.why = why;
    levels_.push_back(current_);
    report(current_);
    sinceProgress_ = 0;
    if (!won) stop(why);
}

void Campaign::report(const CampaignLevel& l) {
    // 125.5 s gives 2 minutes and 5.5 seconds, printed as 2:05.5.
    const int minutes = int(l.gameSeconds) / 60;
    const double seconds = l.gameSeconds - minutes * 60;
    std::fprintf(out_, "level %2d  %-4s  %d:%04.1f game  %6.2f s wall  kills %2d  coins %+6d  balance %6d  truck %d%s%s\n",
                 l.level, l.won ? "won" : "LOST", minutes, seconds, l.wallSeconds, l.kills, l.coinsEarned, l.balance,
                 l.truck, l.why.empty() ? "" : "  ", l.why.c_str());
    std::fflush(out_);
}

void Campaign::printTimes() {
    if (levels_.empty()) return;
    const CampaignLevel* slowest = &levels_.front();
    std::fprintf(out_, "game time:");
    for (const CampaignLevel& l : levels_) {
        std::fprintf(out_, " L%d %.1f", l.level, l.gameSeconds);
        // Strictly greater, so of two equally slow levels the earlier one is named.
        if (l.gameSeconds > slowest->gameSeconds) slowest = &l;
    }
    std::fprintf(out_, "\nslowest: level %d, %.1f s of game time\n", slowest->level, slowest->gameSeconds);
}

void Campaign::stop(const std::string& why) {
    finished_ = true;
    printTimes();
    int won = 0;
    for (const CampaignLevel& l : levels_) won += l.won ? 1 : 0;
    std::fprintf(out_, "campaign: won %d of %d levels%s%s\n", won, settings_.lastLevel, why.empty() ? "" : "; ",
                 why.c_str());
    std::fflush(out_);
}

// Pop-ups go first, then the garage, then the level. The shopper returns false when its page is
// not up, which lets the menu's other pages through to playNextLevel.
bool Campaign::pressFrontEnd(const std::string& scene) {
    if (FrontEndButtons::closeInterruptions(engine_)) return true;
    if (scene == "LevelComplete") return ScreenButtons::press(engine_, {"LevelComplete.GoNext"});
    if (scene != "Menu") return false;
    if (shopper_.press(engine_)) return true;
    return playNextLevel();
}

bool Campaign::playNextLevel() {
    const int level = std::max(1, engine_.prefs().getInt(PrefKeys::LevelsUnlocked));
    const std::string theme = LevelTable::themeScene(LevelTable::themeOf(level));
    const auto& build = engine_.scenes().buildList();
    // A theme scene absent from the build list is filed as a loss here, which ends the campaign
    // with that reason at once instead of waiting for the stall limit.
    if (std::find(build.begin(), build.end(), theme) == build.end()) {
        current_ = CampaignLevel{};
        current_.level = level;
        levelOver(false, "no scene " + theme + " to play it in");
        return false;
    }
    return FrontEndButtons::openLevel(engine_, level);
}

}  // namespace gh
