/*
 * Turns each front-end step into a list of button names for ScreenButtons::press, the requested
 * level's own button standing ahead of those that lead towards it.
 */
#include "autopilot/FrontEndButtons.h"

#include <string>

#include "autopilot/ScreenButtons.h"

namespace gh {

bool FrontEndButtons::closeInterruptions(Engine& engine) {
    return ScreenButtons::press(
        engine, {"AdPanel.close", "Menu.rateUsNo", "LevelComplete.rateUsNO", "LevelFail.rateUsNo", "Menu.ExitNo"});
}

bool FrontEndButtons::openLevel(Engine& engine, int level) {
    const std::string button = "levelselection.loadLevel(" + std::to_string(level) + ")";
    return ScreenButtons::press(engine, {button, "levelselection.nextTheme", "Menu.PlayBtn"});
}

}  // namespace gh
