/*
 * Turns a level number into saved preferences and a scene load, looking for the theme first so
 * that a refused number leaves nothing half written.
 */
#include "common/LevelStart.h"

#include "common/LevelHandOff.h"
#include "common/LevelTable.h"
#include "common/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

bool LevelStart::start(gh::Engine& engine, int level) {
    const int theme = LevelTable::themeOf(level);
    if (theme == 0) {
        engine.log().warning("no theme scene for level", level);
        return false;
    }
    gh::Prefs& prefs = engine.prefs();
    prefs.setInt(PrefKeys::selectedLevel, level);
    prefs.setInt(PrefKeys::selectedTheme, theme);
    // The loading scene takes no argument, so the target's name waits in this static.
    LevelHandOff::LevelToGo = LevelTable::themeScene(theme);
    engine.scenes().load("Loading");
    // The load happens after this frame, so the difficulty is still written here.
    prefs.setInt(PrefKeys::DiffLevel, LevelTable::difficultyOf(level));
    return true;
}
