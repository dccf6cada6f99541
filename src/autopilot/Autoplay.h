#pragma once
// `--autopilot`: the autopilot plays the game from wherever it is, as a player would. In a level
// the Autopilot drives; on the front end it presses its way into the newest open level with the
// truck the player chose (the coins stay the player's to spend); a won level goes on to the next
// one, a lost level is played again.
#include <string>

#include "autopilot/Autopilot.h"

namespace gh {

class Engine;

class Autoplay {
public:
    explicit Autoplay(Engine& engine);
    // Looks and acts for the coming frame.
    void beforeFrame();

private:
    bool pressFrontEnd(const std::string& scene);
    bool pressMenu();

    Engine& engine_;
    Autopilot pilot_;
    double sincePress_ = 0;
};

}  // namespace gh
