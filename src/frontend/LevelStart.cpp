/*
 * Turns a level number into a saved selection and a load of the loading screen, which later opens
 * the scene left in Loading::LevelToGo.
 */
#include "frontend/LevelStart.h"

#include "frontend/LevelTable.h"
#include "frontend/Loading.h"
#include "frontend/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

bool LevelStart::start(gh::Engine& engine, int level) {
    const int theme = LevelTable::themeOf(level);
    // Checked before the writes, so a refused number such as 26 leaves the earlier selection
    // intact.
    if (theme == 0) {
        engine.log().warning("no theme scene for level", level);
        return false;
    }
    gh::Prefs& prefs = engine.prefs();
    prefs.setInt(PrefKeys::selectedLevel, level);
    prefs.setInt(PrefKeys::selectedTheme, theme);
    Loading::LevelToGo = LevelTable::themeScene(theme);
    engine.scenes().load("Loading");
    // The load happens after this frame, so the difficulty is still written here.
    prefs.setInt(PrefKeys::DiffLevel, LevelTable::difficultyOf(level));
    return true;
}
