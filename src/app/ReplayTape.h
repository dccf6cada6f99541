#pragma once
// What a player did, frame by frame: the seed, the saved progress and scene it started from,
// and for each frame its length, the driving controls held, and the presses that came before
// it (whole clicks on buttons, the back key, pointer events, key operations, screen changes,
// and the script lines that change the game other than through the controls).
// Kept as text, runs of like frames on one line.
#include <cstdint>
#include <glm/vec2.hpp>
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

struct ReplayFrame {
    int64_t ticks = 0;
    DrivingControls controls;
    std::vector<ReplayEvent> before;
};

struct ReplayTape {
    uint64_t seed = 1;
    std::string scene;  // empty: the first of the build list
    std::vector<std::pair<std::string, PrefValue>> progress;
    std::vector<ReplayFrame> frames;

    bool save(const std::string& path, std::string& error) const;
    // False with a message naming the file and line.
    static bool load(const std::string& path, ReplayTape& out, std::string& error);
    std::string toText() const;
    static bool fromText(const std::string& text, const std::string& source, ReplayTape& out, std::string& error);
};

}  // namespace gh
