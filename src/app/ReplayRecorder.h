#pragma once
// Records what the player does while the game runs: the saved progress and seed at the start,
// then each frame's length and driving controls, and every press (button clicks, the back
// key, pointer events, key operations, screen changes) in the gap before its frame.
#include <string>

#include "app/ReplayTape.h"

namespace gh {

class Engine;

class ReplayRecorder {
public:
    // Call before the first scene loads, so the progress is the one the run starts from;
    // `data` is the fingerprint of the scene data the run plays on.
    ReplayRecorder(Engine& engine, uint64_t seed, const std::string& scene, uint64_t data);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // An operation a key ran directly (the camera switch, the pause on losing focus).
    void noteOperation(const std::string& name);
    // A script line that changes the game other than through the controls ("spawn", "set"...).
    void noteScriptLine(const std::string& line);
    // The whole tape: the presses since the last frame, and the state hash the run ends on.
    const ReplayTape& finish(uint64_t endHash);

private:
    Engine& engine_;
    ReplayTape tape_;
    std::vector<ReplayEvent> pending_;
    glm::vec2 screen_{0.0f};
};

}  // namespace gh
