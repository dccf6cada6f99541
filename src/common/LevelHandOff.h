#pragma once
// The two values one scene hands the next in memory: the loading screen's destination and the
// level-complete screen's request that the garage start the next level at once.
#include <string>

struct LevelHandOff {
    // The scene the loading screen opens when its bar is full; empty at launch.
    static std::string LevelToGo;
    // True from the level-complete screen's next button until the garage has started the next level.
    static bool Gonextlevel;
};
