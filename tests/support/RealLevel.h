#pragma once
// The game's own level, from assets, on the headless services the game runs with: for checks
// and benchmarks of a steady frame as a player has it.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace gh {
class SceneLoader;
}

namespace gh::test {

class RealLevel {
public:
    // Starts the level in the theme scene given (the first one unless told) with its briefing
    // closed; false with the reason in error().
    bool start(int level, int truck = 1, const std::string& scene = "Theme1");
    // The same on services already started (a test that swaps one of them in between).
    bool enter(int level, int truck = 1, const std::string& scene = "Theme1");
    // Only the services and the scene loader, on a data folder of its own, for a test to load
    // the scene it wants; false with the reason in error().
    bool startServices();
    void frames(int n);
    RealLevel();
    ~RealLevel();

    Engine engine;
    const std::string& error() const { return error_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<SceneLoader> loader_;
    std::string error_;
};

}  // namespace gh::test
