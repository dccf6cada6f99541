#pragma once
// Runs the game's frames for every loop (headless, windowed, scripted): a replay gives each
// frame its recorded presses and length, the autopilot acts before each, a recording keeps
// what either did, and --state-hash prints the simulation's fingerprint every N frames and at
// the end.
#include <cstdint>
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace gh {

class Autoplay;
class Campaign;
class Engine;
class ReplayPlayer;
class ReplayRecorder;
struct ReplayTape;
class ScriptRunner;

class FrameDriver {
public:
    FrameDriver(Engine& engine, const AppOptions& options);
    ~FrameDriver();

    // Before the first scene loads: reads the replay (seeding the engine and filling the saved
    // progress from it) or starts the recording. False with the reason logged.
    bool prepare(std::string& scene);
    // One frame of `ticks` (a replay uses its own).
    void frame(int64_t ticks);
    // A replay with no frames left, or a campaign that is over.
    bool finished() const;
    // A replay or a campaign: the run comes to its end without --frames.
    bool endsOfItself() const { return player_ || campaign_; }
    // 1 for a replay that ended in another state than its recording, a campaign's result
    // (0: every level won), or `code`.
    int exitCode(int code) const;
    bool replaying() const { return player_ != nullptr; }
    // An operation a key ran directly, kept by a recording.
    void keyOperation(const char* name);
    // A recording keeps the script's lines that change the game other than through the controls.
    void watchScript(ScriptRunner& runner);
    // Plays a replay's last presses and checks its end state, writes the recording and prints
    // the last hash; false when the recording cannot be written.
    bool finish();

private:
    bool startReplay(std::string& scene);
    void warnOfOtherMaking(const ReplayTape& tape);
    bool startRecording(const std::string& scene);
    void printHash(const char* when, uint64_t hash);
    void checkReplayEnd(bool played, uint64_t hash);
    bool saveRecording(uint64_t hash);

    Engine& engine_;
    const AppOptions& options_;
    std::unique_ptr<ReplayRecorder> recorder_;
    std::unique_ptr<ReplayPlayer> player_;
    std::unique_ptr<Autoplay> autoplay_;
    std::unique_ptr<Campaign> campaign_;
    bool endedAsRecorded_ = true;
};

}  // namespace gh
