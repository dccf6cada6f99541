#pragma once
// The game's screens as a player meets them, for pictures and timings: the scene, the saved
// progress it opens with, and the script that brings the screen up from its load.
#include <ostream>
#include <span>
#include <string>

namespace gh {

class Engine;

struct GameScreen {
    const char* name;
    const char* scene;
    const char* script;
    bool frozen;  // time stands still there: a panel over the level

    static std::span<const GameScreen> all();
    // On an engine with the game's services and scene loader: false with the reason.
    bool show(Engine& engine, std::string& error) const;
};

// The name in a test's messages.
inline void PrintTo(const GameScreen& screen, std::ostream* out) { *out << screen.name; }

}  // namespace gh
