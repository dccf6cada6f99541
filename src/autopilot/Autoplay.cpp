#include "autopilot/Autoplay.h"

#include <algorithm>

#include "autopilot/FrontEndButtons.h"
#include "autopilot/ScreenButtons.h"
#include "common/LevelTable.h"
#include "common/PrefKeys.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace gh {

namespace {

constexpr double PressSeconds = 0.25;  // a player's pace between two presses on the front end

}  // namespace

Autoplay::Autoplay(Engine& engine) : engine_(engine), pilot_(engine) {}

void Autoplay::beforeFrame() {
    sincePress_ += engine_.time().unscaledDeltaTime();
    const std::string& scene = engine_.scenes().activeScene();
    const bool inLevel = GameManager::instance && scene.rfind("Theme", 0) == 0;
    if (!inLevel || GameManager::instance->islevelFail) {
        if (sincePress_ >= PressSeconds && pressFrontEnd(scene)) sincePress_ = 0;
        return;
    }
    pilot_.beforeFrame();
}

bool Autoplay::pressFrontEnd(const std::string& scene) {
    if (FrontEndButtons::closeInterruptions(engine_)) return true;
    if (scene == "LevelComplete") return ScreenButtons::press(engine_, {"LevelComplete.GoNext"});
    if (scene == "LevelFail") return ScreenButtons::press(engine_, {"LevelFail.Retry"});
    if (scene == "Menu") return pressMenu();
    // A lost level's continue panel: left without the video, to be played again from its result screen.
    return ScreenButtons::press(engine_, {"SavePointPanel.ExitGame"});
}

bool Autoplay::pressMenu() {
    if (ScreenButtons::press(engine_, {"CarSelection.selectCar"})) return true;
    // Past the last level every level is open: the last one is played again.
    const int level = std::clamp(engine_.prefs().getInt(PrefKeys::LevelsUnlocked), 1, LevelTable::LevelCount);
    return FrontEndButtons::openLevel(engine_, level);
}

}  // namespace gh
