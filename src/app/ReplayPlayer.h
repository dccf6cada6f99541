#pragma once
// Plays a recorded tape back: before each frame it repeats the presses that came before it,
// holds the recorded controls in place of every input device, and gives the frame its
// recorded length.
#include <cstddef>
#include <cstdint>

#include "app/ReplayTape.h"
#include "app/ScriptRunner.h"

namespace gh {

class Engine;

class ReplayPlayer {
public:
    // The engine must be seeded and given the tape's progress before its first scene loads.
    ReplayPlayer(Engine& engine, ReplayTape tape);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    bool done() const { return next_ >= tape_.frames.size(); }
    // Repeats the next frame's presses and holds its controls; returns its length in ticks.
    int64_t prepareFrame();

private:
    void apply(const ReplayEvent& e);

    Engine& engine_;
    ReplayTape tape_;
    size_t next_ = 0;
    // Runs the recorded script lines; the frames they ran were recorded as frames.
    ScriptRunner script_;
};

}  // namespace gh
