/*
 * Turns a tape into text and back, one record a line. toText() writes the header, the starting
 * state, then events ahead of the frames line they precede, and last the end hash. fromText()
 * picks the format from the header and feeds the other lines to a TapeReader, which checks them
 * and gathers events until a frames or end line claims them. Loading stops at the first bad line,
 * with its number and the reason. Writer and reader must change together.
 */
#include "app/ReplayTape.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/KeyOperation.h"
#include "app/PrintableText.h"
#include "app/ScriptRunner.h"
#include "app/StateHash.h"
#include "app/TextFile.h"
#include "platform/core/Log.h"
#include "platform/ui/Ui.h"

namespace gh {

namespace {

// Format 1 had no version, data fingerprint or end state; it is still read.
constexpr const char* OldHeader = "grimhaul-replay 1";
constexpr const char* Header = "grimhaul-replay 2";
constexpr float MaxScreenSide = 65536.0f;

// Keeps a name on one line and inside its quotes: a"b becomes "a\"b", and a line break becomes the
// two characters \n.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += c;
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out + "\"";
}

// Scroll would come out as "up" here; writeEvent() gives it a wheel line before asking for a name.
const char* phaseName(PointerPhase p) {
    return p == PointerPhase::Down ? "down" : p == PointerPhase::Move ? "move" : "up";
}

// Compares length and controls but neither count nor events, so callers check that `before` is
// empty first. Floats are compared exactly: the slightest steering change starts a new run.
bool sameFrame(const ReplayFrame& a, const ReplayFrame& b) {
    const DrivingControls &x = a.controls, &y = b.controls;
    return a.ticks == b.ticks && x.throttle == y.throttle && x.brake == y.brake && x.steer == y.steer &&
           x.handbrake == y.handbrake && x.nitro == y.nitro;
}

void writeEvent(std::ostream& out, const ReplayEvent& e) {
    switch (e.kind) {
        case ReplayEvent::Kind::Click: out << "click " << quoted(e.name) << '\n'; break;
        case ReplayEvent::Kind::Back: out << "back\n"; break;
        case ReplayEvent::Kind::Operation: out << "operation " << quoted(e.name) << '\n'; break;
        case ReplayEvent::Kind::Script: out << "script " << quoted(e.name) << '\n'; break;
        case ReplayEvent::Kind::Pointer:
            // A scroll has its own line with position and amounts but no pointer number, so
            // reading it back leaves that at its default.
            if (e.pointer.phase == PointerPhase::Scroll) {
                out << "wheel " << toLogText(e.pointer.position.x) << ' ' << toLogText(e.pointer.position.y) << ' '
                    << toLogText(e.pointer.scroll.x) << ' ' << toLogText(e.pointer.scroll.y) << '\n';
                break;
            }
            out << "pointer " << phaseName(e.pointer.phase) << ' ' << toLogText(e.pointer.position.x) << ' '
                << toLogText(e.pointer.position.y) << ' ' << e.pointer.pointer << '\n';
            break;
        case ReplayEvent::Kind::Screen:
            out << "screen " << toLogText(e.screen.x) << ' ' << toLogText(e.screen.y) << '\n';
            break;
    }
}

// Whole-word numbers; floats read straight as floats so they come back bit for bit, and only
// finite ones: no device gives an infinite or undefined control or position.
bool readFloat(const ScriptToken& t, float& out) {
    char* end = nullptr;
    // strtof leaves errno alone on success, so an older error must be cleared first. Text such as
    // "1.5x" stops before the end and is refused; so is "1e99", out of a float's range.
    errno = 0;
    out = std::strtof(t.text.c_str(), &end);
    return !t.text.empty() && *end == '\0' && errno == 0 && std::isfinite(out);
}

// Both bounds are allowed. strtoll clamps a number too large for it and sets errno, so the clamped
// value is not taken for a real one. `out` may be written even on failure.
bool readInt(const ScriptToken& t, long long lowest, long long highest, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(t.text.c_str(), &end, 10);
    return !t.text.empty() && *end == '\0' && errno == 0 && out >= lowest && out <= highest;
}

bool readInRange(const ScriptToken& t, float lowest, float highest, float& out) {
    return readFloat(t, out) && out >= lowest && out <= highest;
}

// Sixteen hex digits, as StateHash::text writes them.
bool readHash(const ScriptToken& t, std::optional<uint64_t>& out) {
    // Exactly 16 lowercase digits make 64 bits, so the conversion below can neither overflow nor
    // stop early.
    if (t.text.size() != 16 || t.text.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
    out = std::strtoull(t.text.c_str(), nullptr, 16);
    return true;
}

// Holds the state between lines: events wait in pending_ until a frames line takes them as its
// `before`, or the end line as the tape's `after`. line() needs at least one word; after the last
// line, finish() decides whether the tape is complete.
class TapeReader {
public:
    TapeReader(ReplayTape& tape, bool old) : tape_(tape), old_(old) {}

    // False with the reason in `why`.
    bool line(const std::vector<ScriptToken>& w, std::string& why) {
        if (ended_) return (why = "a line after the end line"), false;
        const std::string& k = w[0].text;
        const size_t n = w.size();
        if (k == "seed" && n == 2) {
            long long v = 0;
            if (!readInt(w[1], 0, INT64_MAX, v)) return (why = "bad seed"), false;
            tape_.seed = uint64_t(v);
        } else if (k == "scene" && n == 2) {
            tape_.scene = w[1].text;
        } else if (k == "pref" && n == 4 && w[2].text == "int") {
            long long v = 0;
            if (!readInt(w[3], INT32_MIN, INT32_MAX, v)) return (why = "bad integer"), false;
            tape_.progress.emplace_back(w[1].text, PrefValue(int(v)));
        } else if (k == "pref" && n == 4 && w[2].text == "text") {
            tape_.progress.emplace_back(w[1].text, PrefValue(w[3].text));
        } else if (k == "click" && n == 2) {
            pending_.push_back(ReplayEvent::click(w[1].text));
        } else if (k == "operation" && n == 2) {
            // Checked on loading, so a bad name stops the tape here and not midway through play.
            if (!isKeyOperation(w[1].text)) return (why = "not an operation a key runs"), false;
            pending_.push_back(ReplayEvent::operation(w[1].text));
        } else if (k == "script" && n == 2) {
            if (ReplayTape::scriptCommandOf(w[1].text).empty())
                return (why = "not a script line a recording keeps (load, call, set, pref set, spawn, place)"), false;
            pending_.push_back(ReplayEvent::scriptLine(w[1].text));
        } else if (k == "back" && n == 1) {
            pending_.push_back(ReplayEvent::back());
        } else if (k == "pointer" && n == 5) {
            return pointer(w, why);
        } else if (k == "wheel" && n == 5) {
            return wheel(w, why);
        } else if (k == "screen" && n == 3) {
            glm::vec2 size{0.0f};
            if (!readInRange(w[1], 1.0f, MaxScreenSide, size.x) || !readInRange(w[2], 1.0f, MaxScreenSide, size.y))
                return (why = "bad screen size"), false;
            pending_.push_back(ReplayEvent::screenSize(size));
        } else if (k == "frames" && n == 8) {
            return frames(w, why);
        } else if (!old_ && k == "version" && n == 2) {
            // This and the two branches after it belong to format 2; in an old tape such lines
            // fall through to the error.
            tape_.version = w[1].text;
        } else if (!old_ && k == "data" && n == 2) {
            if (!readHash(w[1], tape_.data)) return (why = "bad data fingerprint"), false;
        } else if (!old_ && k == "end" && n == 2) {
            if (!readHash(w[1], tape_.endHash)) return (why = "bad end state"), false;
            // With no frame left to come, the waiting events are the ones pressed after the last
            // frame.
            tape_.after = std::move(pending_);
            pending_.clear();
            ended_ = true;
        } else {
            return (why = "unknown or malformed line"), false;
        }
        return true;
    }

    bool finish(std::string& why) {
        // The old format has no end line to claim waiting events, so leftovers are an error.
        if (old_) return pending_.empty() || ((why = "presses after the last frame"), false);
        if (!ended_) return (why = "no end line: the recording is cut short"), false;
        // `seed` and `scene` may be left out; they keep the tape's defaults.
        if (tape_.version.empty() || !tape_.data) return (why = "no version or data line"), false;
        return true;
    }

private:
    bool pointer(const std::vector<ScriptToken>& w, std::string& why) {
        PointerEvent e;
        const std::string& p = w[1].text;
        e.phase = p == "down" ? PointerPhase::Down : p == "move" ? PointerPhase::Move : PointerPhase::Up;
        long long id = 0;
        if ((p != "down" && p != "move" && p != "up") || !readFloat(w[2], e.position.x) ||
            !readFloat(w[3], e.position.y) || !readInt(w[4], 0, Ui::MaxPointers - 1, id))
            return (why = "bad pointer event"), false;
        e.pointer = int(id);
        pending_.push_back(ReplayEvent::pointerEvent(e));
        return true;
    }

    bool wheel(const std::vector<ScriptToken>& w, std::string& why) {
        PointerEvent e;
        e.phase = PointerPhase::Scroll;
        if (!readFloat(w[1], e.position.x) || !readFloat(w[2], e.position.y) || !readFloat(w[3], e.scroll.x) ||
            !readFloat(w[4], e.scroll.y))
            return (why = "bad wheel event"), false;
        pending_.push_back(ReplayEvent::pointerEvent(e));
        return true;
    }

    // The controls as the input merges them: throttle and brake 0..1, steering -1..1.
    bool frames(const std::vector<ScriptToken>& w, std::string& why) {
        long long count = 0, ticks = 0, handbrake = 0, nitro = 0;
        ReplayFrame f;
        DrivingControls& c = f.controls;
        if (!readInt(w[1], 1, ReplayTape::MaxFrames, count) || !readInt(w[2], 0, ReplayTape::MaxFrameTicks, ticks) ||
            !readInRange(w[3], 0.0f, 1.0f, c.throttle) || !readInRange(w[4], 0.0f, 1.0f, c.brake) ||
            !readInRange(w[5], -1.0f, 1.0f, c.steer) || !readInt(w[6], 0, 1, handbrake) || !readInt(w[7], 0, 1, nitro))
            return (why = "bad frames line"), false;
        // Checked before the count is taken: the frames in all stay within the bound.
        if (count > ReplayTape::MaxFrames - total_)
            return (why = "more than " + std::to_string(ReplayTape::MaxFrames) + " frames in all"), false;
        // The test above subtracts rather than adds: with 49,999,990 frames read, 10 more fit and
        // 11 do not. total_ stays at most MaxFrames, so the difference is never negative.
        total_ += count;
        f.ticks = ticks;
        c.handbrake = handbrake == 1;
        c.nitro = nitro == 1;
        f.count = count;
        f.before = std::move(pending_);
        pending_.clear();
        // Pushed as it is, without addFrame(): two like frames lines stay two entries until
        // toText() joins them.
        tape_.frames.push_back(std::move(f));
        return true;
    }

    ReplayTape& tape_;
    const bool old_;
    bool ended_ = false;
    int64_t total_ = 0;
    std::vector<ReplayEvent> pending_;
};

}  // namespace

const std::set<std::string>& ReplayTape::scriptCommands() {
    static const std::set<std::string> commands{"load", "call", "set", "pref set", "spawn", "place"};
    return commands;
}

// Tries the first two words, then the first alone. "pref set x 1" gives "pref set"; "spawn x"
// gives "spawn", since "spawn x" is not in the set; "pref x" gives an empty string. A quoted first
// word is never a command.
std::string ReplayTape::scriptCommandOf(const std::string& line) {
    std::vector<ScriptToken> w;
    if (!tokenizeScriptLine(line, w) || w.empty() || w[0].quoted) return "";
    const std::string first = w.size() >= 2 && !w[1].quoted ? w[0].text + " " + w[1].text : "";
    if (scriptCommands().count(first)) return first;
    return scriptCommands().count(w[0].text) ? w[0].text : "";
}

int64_t ReplayTape::frameCount() const {
    int64_t n = 0;
    for (const ReplayFrame& f : frames) n += f.count;
    return n;
}

void ReplayTape::addFrame(ReplayFrame frame) {
    // A frame with events starts a new run, as events are played only before a run's first frame.
    // Like frames after it may still join: one with a click and two without become one entry of
    // count 3.
    if (!frames.empty() && frame.before.empty() && sameFrame(frames.back(), frame)) frames.back().count += frame.count;
    else frames.push_back(std::move(frame));
}

std::string ReplayTape::toText() const {
    std::ostringstream out;
    out << (old() ? OldHeader : Header) << '\n';  // an old recording stays one
    if (!version.empty()) out << "version " << quoted(version) << '\n';
    if (data) out << "data " << StateHash::text(*data) << '\n';
    out << "seed " << seed << '\n';
    if (!scene.empty()) out << "scene " << quoted(scene) << '\n';
    for (const auto& [key, value] : progress) {
        if (const int* i = std::get_if<int>(&value)) out << "pref " << quoted(key) << " int " << *i << '\n';
        else out << "pref " << quoted(key) << " text " << quoted(std::get<std::string>(value)) << '\n';
    }
    // Joins neighbours by the same rule as addFrame(): runs of 2 and 3 like frames with nothing
    // between come out as one line of 5. f stays the first of them, so its events are written
    // once, ahead of the line.
    for (size_t i = 0; i < frames.size();) {
        const ReplayFrame& f = frames[i];
        for (const ReplayEvent& e : f.before) writeEvent(out, e);
        int64_t run = f.count;
        size_t next = i + 1;
        for (; next < frames.size() && frames[next].before.empty() && sameFrame(f, frames[next]); ++next)
            run += frames[next].count;
        const DrivingControls& c = f.controls;
        out << "frames " << run << ' ' << f.ticks << ' ' << toLogText(c.throttle) << ' ' << toLogText(c.brake) << ' '
            << toLogText(c.steer) << ' ' << int(c.handbrake) << ' ' << int(c.nitro) << '\n';
        i = next;
    }
    for (const ReplayEvent& e : after) writeEvent(out, e);
    // Must stay last: the reader gives the events before it to `after` and refuses lines that
    // follow.
    if (endHash) out << "end " << StateHash::text(*endHash) << '\n';
    return out.str();
}

bool ReplayTape::fromText(const std::string& text, const std::string& source, ReplayTape& out, std::string& error) {
    // Starts from a blank tape; after a failure `out` may hold what was read up to the bad line,
    // so use it only on true.
    out = ReplayTape{};
    std::string_view rest = text, line;
    const bool read = TextFile::nextLine(rest, line);
    if (!read || (line != Header && line != OldHeader)) {
        error = source + ": not a grimhaul replay (the first line is not \"" + Header + "\")";
        return false;
    }
    TapeReader reader(out, line == OldHeader);
    int number = 1;
    std::string why;
    while (TextFile::nextLine(rest, line)) {
        ++number;
        std::vector<ScriptToken> words;
        if (!tokenizeScriptLine(std::string(line), words)) why = "unclosed quote";
        else if (words.empty() || reader.line(words, why)) continue;
        error = source + ": line " + std::to_string(number) + ": " + why + ": " + printableText(line);
        return false;
    }
    // Good lines are not enough: a format 2 tape cut off between two lines shows only here.
    if (reader.finish(why)) return true;
    error = source + ": " + why;
    return false;
}

bool ReplayTape::save(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << toText();
    // Closing flushes what is still buffered, so the test below also sees a write that fails late,
    // such as on a full disk. A failed open ends up in the same test.
    out.close();
    if (out) return true;
    error = "cannot write the replay " + path;
    return false;
}

bool ReplayTape::load(const std::string& path, ReplayTape& out, std::string& error) {
    std::string text, why;
    if (!TextFile::read(path, MaxBytes, text, why)) {
        error = "cannot read the replay " + path + ": " + why;
        return false;
    }
    return fromText(text, path, out, error);
}

}  // namespace gh
