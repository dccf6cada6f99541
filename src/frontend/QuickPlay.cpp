/*
 * Fills the front page's labels and starts play from saved progress. The label and the PLAY button
 * both ask levelToPlay(), so the level shown is the one started as long as progress does not
 * change in between.
 */
#include "frontend/QuickPlay.h"

#include <algorithm>

#include "frontend/LevelStart.h"
#include "frontend/LevelTable.h"
#include "frontend/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

// Progress is clamped at both ends: below 1 counts as level 1, above LevelCount as the last level.
// The search then steps down until a level's theme scene is found in the build list.
int QuickPlay::levelToPlay() const {
    const int newest = std::max(1, engine().prefs().getInt(PrefKeys::LevelsUnlocked));
    const std::vector<std::string>& built = engine().scenes().buildList();
    for (int level = std::min(newest, LevelTable::LevelCount); level >= 1; --level) {
        const std::string scene = LevelTable::themeScene(LevelTable::themeOf(level));
        if (std::find(built.begin(), built.end(), scene) != built.end()) return level;
    }
    return 0;
}

void QuickPlay::start() {
    engine().time().setTimeScale(1.0f);  // a level's home button leaves time frozen
    if (coinsText) coinsText->text = std::to_string(engine().prefs().getInt(PrefKeys::totalcoins));
    if (levelText) levelText->text = "LEVEL " + std::to_string(levelToPlay());
}

void QuickPlay::Play() {
    const int level = levelToPlay();
    if (level == 0) {
        engine().log().warning("QuickPlay: no theme scene in the build");
        return;
    }
    gh::Prefs& prefs = engine().prefs();
    // An existing choice of truck is kept.
    if (!prefs.hasKey(PrefKeys::SelectedCar)) prefs.setInt(PrefKeys::SelectedCar, 1);
    LevelStart::start(engine(), level);
}

void QuickPlay::OpenMenu() { engine().scenes().load("Menu"); }

void QuickPlay::reflect(gh::Reflect& r) {
    r.field("coinsText", coinsText);
    r.field("levelText", levelText);
    r.op("Play", &QuickPlay::Play);
    r.op("OpenMenu", &QuickPlay::OpenMenu);
}
