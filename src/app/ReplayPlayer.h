#pragma once
// Plays a recorded tape back: before each frame it repeats the presses that came before it,
// holds the recorded controls in place of every input device, and gives the frame its
// recorded length; at the end it says whether the run ended in the state the recording did.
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
    // Once every frame has run: repeats the presses that came after the last one.
    void playAfter();
    // Whether the run ends in the state the recording ended in (an old recording does not
    // say); logs both when not.
    bool endsAsRecorded(uint64_t hash) const;

private:
    void apply(const ReplayEvent& e);

    Engine& engine_;
    ReplayTape tape_;
    size_t next_ = 0;      // the run of like frames played now
    int64_t played_ = 0;   // frames of it played
    int64_t frame_ = 0;    // frames played in all, for messages
    // Runs the recorded script lines and nothing else: a recording may change the game, but
    // never check, wait or write a file. The frames they ran were recorded as frames.
    ScriptRunner script_;
};

}  // namespace gh
