#pragma once
// Starts a level: writes the saved selection, names the theme scene for the loading screen
// and opens the loading screen.
namespace gh {
class Engine;
}

class LevelStart {
public:
    // A number with no theme scene starts nothing and writes nothing: false, with a log line.
    static bool start(gh::Engine& engine, int level);
};
