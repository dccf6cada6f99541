#pragma once
// The running game: the engine, its services, the scene loader and the loop that drives them.
#include <memory>

#include "app/AppOptions.h"

namespace gh {

class Engine;
class FrameDriver;
class SceneLoader;

class Game {
public:
    explicit Game(AppOptions options);
    ~Game();
    // The process exit code: 0, 1 for a failed script check, 2 for bad data or a bad script.
    int run();
    Engine& engine() { return *engine_; }

private:
    bool setUp();
    int runHeadless();
    int runHeadlessFrames();
    void reportHeadlessRun() const;

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SceneLoader> loader_;
    std::unique_ptr<FrameDriver> driver_;
};

}  // namespace gh
