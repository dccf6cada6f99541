#pragma once
// The front end's buttons on the way into a level, shared by the autopilot's ways of playing.
namespace gh {

class Engine;

struct FrontEndButtons {
    // Closes what a player closes before going on (an ad shown in a window) and turns down the
    // offers a player turns down (rate us, leaving the game); true when one was up.
    static bool closeInterruptions(Engine& engine);
    // One press towards `level` from the menu: its button on the level selection, the next theme
    // page, or the main page's play button; false when none of them is up.
    static bool openLevel(Engine& engine, int level);
};

}  // namespace gh
