#pragma once
// What a player did, frame by frame: the seed, the saved progress and scene it started from,
// and for each frame its length, the driving controls held, and the presses that came before
// it (whole clicks on buttons, the back key, pointer events, key operations, screen changes,
// and the script lines that change the game other than through the controls). It also keeps
// the game's version and data it was made on and the state it ended in, so a playback can
// tell when it went another way.
// Kept as text, runs of like frames on one line; in memory too, runs of like frames are one
// entry, so a short file never becomes a long list.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/DrivingControls.h"
#include "platform/input/PointerEvent.h"
#include "platform/prefs/Prefs.h"

namespace gh {

struct ReplayEvent {
    enum class Kind { Click, Back, Pointer, Operation, Screen, Script };
    Kind kind = Kind::Back;
    std::string name;  // Click: the button's object path; Operation: the operation; Script: the line
    PointerEvent pointer;
    glm::vec2 screen{0.0f};

    static ReplayEvent click(std::string path) { return {Kind::Click, std::move(path), {}, {}}; }
    static ReplayEvent back() { return {Kind::Back, {}, {}, {}}; }
    static ReplayEvent operation(std::string name) { return {Kind::Operation, std::move(name), {}, {}}; }
    static ReplayEvent pointerEvent(const PointerEvent& p) { return {Kind::Pointer, {}, p, {}}; }
    static ReplayEvent screenSize(glm::vec2 size) { return {Kind::Screen, {}, {}, size}; }
    static ReplayEvent scriptLine(std::string line) { return {Kind::Script, std::move(line), {}, {}}; }
};

// A frame, and `count - 1` like it after it with nothing pressed between.
struct ReplayFrame {
    int64_t ticks = 0;
    DrivingControls controls;
    std::vector<ReplayEvent> before;
    int64_t count = 1;
};

struct ReplayTape {
    // Far past any recording a player makes (over nine days of frames at 60 a second, each
    // under a minute), and small enough that the frames' time never overflows.
    static constexpr int64_t MaxFrames = 50'000'000;
    static constexpr int64_t MaxFrameTicks = 60 * 720000;
    static constexpr uintmax_t MaxBytes = uintmax_t(512) << 20;

    // The script commands a recording keeps: those that change the game other than through
    // the controls. Nothing else of a script (checks, waits, screenshots) is kept or played.
    static const std::set<std::string>& scriptCommands();
    // The script command a line starts with ("pref set", "spawn"), or empty when none it keeps.
    static std::string scriptCommandOf(const std::string& line);

    std::string version;              // the game's, when it was made; empty in an old recording
    std::optional<uint64_t> data;     // the fingerprint of the scene data it was made on
    uint64_t seed = 1;
    std::string scene;  // empty: the first of the build list
    std::vector<std::pair<std::string, PrefValue>> progress;
    std::vector<ReplayFrame> frames;
    std::vector<ReplayEvent> after;   // presses after the last frame
    std::optional<uint64_t> endHash;  // the state hash once `after` has been applied

    // An old recording holds none of the version, the data's fingerprint and the end state.
    bool old() const { return version.empty() && !data && !endHash; }
    int64_t frameCount() const;
    // Appends one frame, as part of the last run when it is like it and nothing came between.
    void addFrame(ReplayFrame frame);

    bool save(const std::string& path, std::string& error) const;
    // False with a message naming the file and line.
    static bool load(const std::string& path, ReplayTape& out, std::string& error);
    std::string toText() const;
    static bool fromText(const std::string& text, const std::string& source, ReplayTape& out, std::string& error);
};

}  // namespace gh
