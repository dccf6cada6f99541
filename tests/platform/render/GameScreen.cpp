#include "GameScreen.h"

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace gh {

namespace {

// Each page's titles fly in when it opens; the HUD comes in once the opening camera has flown
// round the level.
const GameScreen Screens[] = {
    {"splash", "Splash", "wait 1\n", false},
    {"menu", "Menu", "wait 4.5\n", false},
    {"garage", "Menu", "frames 1\nclick MainPage/PlayButton\nwait 1.5\n", false},
    {"level_selection", "Menu",
     "frames 1\nclick MainPage/PlayButton\nframes 1\nclick GaragePage/SelectButton\nwait 1.5\n", false},
    {"loading", "Loading", "frames 20\n", false},
    {"level_briefing", "Theme1", "wait 1.2\n", true},
    {"level_hud", "Theme1", "wait 1.2\nclick GameManager/TargetPanel/CloseButton\nwait 6\ndrive 1 0.3 1.5\n", false},
    {"level_paused", "Theme1",
     "wait 1.2\nclick GameManager/TargetPanel/CloseButton\nwait 6\ndrive 1 0.3 1.5\n"
     "click GameManager/ingameHud/PauseButton\nwait 1\n",
     true},
    {"level_complete", "LevelComplete", "wait 1.5\n", false},
    {"level_fail", "LevelFail", "wait 1.5\n", false},
};

}  // namespace

std::span<const GameScreen> GameScreen::all() { return Screens; }

bool GameScreen::show(Engine& engine, std::string& error) const {
    // Level 3 of the first theme, with coins to spend and to show on the result screens.
    Prefs& prefs = engine.prefs();
    prefs.setInt("SelectedCar", 1);
    prefs.setInt("selectedTheme", 1);
    prefs.setInt("selectedLevel", 3);
    prefs.setInt("LevelsUnlocked", 3);
    prefs.setInt("totalcoins", 2350);
    prefs.setInt("coins", 600);
    if (!engine.loadSceneNow(scene)) return error = std::string("cannot load ") + scene + ": " + engine.lastLoadError(), false;
    ScriptRunner runner(engine, 1.0 / 60.0, [&engine] { engine.frameSeconds(1.0 / 60.0); });
    addAllCommands(runner, DefaultGlApi);
    if (runner.runText(script, std::string(name) + ".script") != 0)
        return error = std::string("the way to the ") + name + " screen failed (its script's message above)", false;
    return true;
}

}  // namespace gh
