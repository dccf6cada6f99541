/*
 * Turns a tape into lines of text and back. toText writes the header, seed, scene and prefs, then
 * the events before each run of like frames and one line for the run. fromText checks the header,
 * splits each line with tokenizeScriptLine and hands it to a TapeReader, which holds events until
 * a frames line claims them. The words and their counts must stay the same on both sides, and save
 * and load only add the file access.
 */
#include "app/ReplayTape.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/ScriptRunner.h"
#include "platform/core/Log.h"

namespace gh {

namespace {

constexpr const char* Header = "grimhaul-replay 1";

// Escapes what tokenizeScriptLine undoes inside quotes, so a name like a"b is written as "a\"b". A
// raw newline would end the line early, because fromText splits on newlines before it looks at
// quotes.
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

// Whatever is neither Down nor Move comes out as "up", so writeEvent has to deal with Scroll
// before it calls this.
const char* phaseName(PointerPhase p) {
    return p == PointerPhase::Down ? "down" : p == PointerPhase::Move ? "move" : "up";
}

// Compares exactly, without a tolerance, so folding frames into a run loses no small change in the
// controls. It leaves out `before`, which toText tests itself.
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
            // A scroll shares the Pointer kind in memory but gets its own "wheel" line, since it
            // carries a scroll amount that the "pointer" line has no room for.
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

// Whole-word numbers; floats read straight as floats so they come back bit for bit.
bool readFloat(const ScriptToken& t, float& out) {
    char* end = nullptr;
    // strtof sets errno on a range error but does not reset it on success, so a value left by an
    // earlier call would look like a failure here.
    errno = 0;
    out = std::strtof(t.text.c_str(), &end);
    // `end` must reach the end of the word: "1.5x" stops at the x and is refused. An empty word
    // also ends at '\0', hence the separate test for it.
    return !t.text.empty() && *end == '\0' && errno == 0;
}

// `lowest` is inclusive, so "-1" with a lowest of 0 parses but is still refused. The only upper
// limit is that of long long; callers that need a tighter one test it themselves.
bool readInt(const ScriptToken& t, long long lowest, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(t.text.c_str(), &end, 10);
    return !t.text.empty() && *end == '\0' && errno == 0 && out >= lowest;
}

// Fills the tape one line at a time. Events wait in pending_ across calls, so one reader has to
// see all the lines of a text in order.
class TapeReader {
public:
    TapeReader(ReplayTape& tape) : tape_(tape) {}

    // False with the reason in `why`.
    bool line(const std::vector<ScriptToken>& w, std::string& why) {
        // Needs at least one word; fromText skips lines that have none.
        const std::string& k = w[0].text;
        const size_t n = w.size();
        // Each branch tests the word count along with the keyword, so a known word with too few or
        // too many values falls through to the last branch.
        if (k == "seed" && n == 2) {
            long long v = 0;
            if (!readInt(w[1], 0, v)) return (why = "bad seed"), false;
            tape_.seed = uint64_t(v);
        } else if (k == "scene" && n == 2) {
            tape_.scene = w[1].text;
        } else if (k == "pref" && n == 4 && w[2].text == "int") {
            long long v = 0;
            // readInt covers the lower end of the int range and the second test the upper end, so
            // the narrowing cast below keeps the value.
            if (!readInt(w[3], INT32_MIN, v) || v > INT32_MAX) return (why = "bad integer"), false;
            tape_.progress.emplace_back(w[1].text, PrefValue(int(v)));
        } else if (k == "pref" && n == 4 && w[2].text == "text") {
            tape_.progress.emplace_back(w[1].text, PrefValue(w[3].text));
        } else if (k == "click" && n == 2) {
            pending_.push_back(ReplayEvent::click(w[1].text));
        } else if (k == "operation" && n == 2) {
            pending_.push_back(ReplayEvent::operation(w[1].text));
        } else if (k == "script" && n == 2) {
            pending_.push_back(ReplayEvent::scriptLine(w[1].text));
        } else if (k == "back" && n == 1) {
            pending_.push_back(ReplayEvent::back());
        } else if (k == "pointer" && n == 5) {
            return pointer(w, why);
        } else if (k == "wheel" && n == 5) {
            return wheel(w, why);
        } else if (k == "screen" && n == 3) {
            glm::vec2 size{0.0f};
            if (!readFloat(w[1], size.x) || !readFloat(w[2], size.y)) return (why = "bad screen size"), false;
            pending_.push_back(ReplayEvent::screenSize(size));
        } else if (k == "frames" && n == 8) {
            return frames(w, why);
        } else {
            return (why = "unknown or malformed line"), false;
        }
        return true;
    }

    // Events belong to the frame that follows them, so any still waiting at the end of the text
    // have no frame to go to and make the tape invalid.
    bool finish(std::string& why) {
        if (pending_.empty()) return true;
        why = "presses after the last frame";
        return false;
    }

private:
    bool pointer(const std::vector<ScriptToken>& w, std::string& why) {
        PointerEvent e;
        const std::string& p = w[1].text;
        // An unknown word becomes Up for the moment; the test below refuses it before the event is
        // stored.
        e.phase = p == "down" ? PointerPhase::Down : p == "move" ? PointerPhase::Move : PointerPhase::Up;
        long long id = 0;
        if ((p != "down" && p != "move" && p != "up") || !readFloat(w[2], e.position.x) ||
            !readFloat(w[3], e.position.y) || !readInt(w[4], 0, id))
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

    bool frames(const std::vector<ScriptToken>& w, std::string& why) {
        long long count = 0, ticks = 0, handbrake = 0, nitro = 0;
        ReplayFrame f;
        // The count must be at least 1, so every accepted frames line has a first frame to take
        // the waiting events. The two switches are written as 0 or 1 and other numbers are
        // refused.
        if (!readInt(w[1], 1, count) || !readInt(w[2], 0, ticks) || !readFloat(w[3], f.controls.throttle) ||
            !readFloat(w[4], f.controls.brake) || !readFloat(w[5], f.controls.steer) || !readInt(w[6], 0, handbrake) ||
            !readInt(w[7], 0, nitro) || handbrake > 1 || nitro > 1)
            return (why = "bad frames line"), false;
        f.ticks = ticks;
        f.controls.handbrake = handbrake == 1;
        f.controls.nitro = nitro == 1;
        for (long long i = 0; i < count; ++i) {
            tape_.frames.push_back(f);
            // Only the first frame of the run gets the events. With one "back" waiting, a run of 3
            // gives frames holding 1, 0 and 0 events, which matches how toText builds runs.
            if (i == 0) tape_.frames.back().before = std::move(pending_), pending_.clear();
        }
        return true;
    }

    ReplayTape& tape_;
    std::vector<ReplayEvent> pending_;
};

}  // namespace

std::string ReplayTape::toText() const {
    std::ostringstream out;
    out << Header << "\nseed " << seed << '\n';
    // An empty scene is left out, and reads back as empty because fromText starts from a fresh
    // tape.
    if (!scene.empty()) out << "scene " << quoted(scene) << '\n';
    for (const auto& [key, value] : progress) {
        if (const int* i = std::get_if<int>(&value)) out << "pref " << quoted(key) << " int " << *i << '\n';
        else out << "pref " << quoted(key) << " text " << quoted(std::get<std::string>(value)) << '\n';
    }
    for (size_t i = 0; i < frames.size();) {
        const ReplayFrame& f = frames[i];
        for (const ReplayEvent& e : f.before) writeEvent(out, e);
        // A run grows while the next frame has equal ticks and controls and no events of its own.
        // Take frames of 16, 16, 16 and 33 ticks with like controls and an event before the third:
        // this writes a run of 2, the event, a run of 1 for the third, and a run of 1 for the
        // last.
        size_t run = 1;
        while (i + run < frames.size() && frames[i + run].before.empty() && sameFrame(f, frames[i + run])) ++run;
        const DrivingControls& c = f.controls;
        out << "frames " << run << ' ' << f.ticks << ' ' << toLogText(c.throttle) << ' ' << toLogText(c.brake) << ' '
            << toLogText(c.steer) << ' ' << int(c.handbrake) << ' ' << int(c.nitro) << '\n';
        i += run;
    }
    return out.str();
}

bool ReplayTape::fromText(const std::string& text, const std::string& source, ReplayTape& out, std::string& error) {
    // Clears whatever the caller's tape held. After a failure it keeps the lines read before the
    // bad one, so it should be used only when this returns true.
    out = ReplayTape{};
    std::istringstream lines(text);
    std::string line;
    // The match is exact, so a trailing space or carriage return after the header is refused too.
    if (!std::getline(lines, line) || line != Header) {
        error = source + ": not a grimhaul replay (the first line is not \"" + Header + "\")";
        return false;
    }
    TapeReader reader(out);
    int number = 1;
    std::string why;
    while (std::getline(lines, line)) {
        ++number;
        std::vector<ScriptToken> words;
        if (!tokenizeScriptLine(line, words)) why = "unclosed quote";
        else if (words.empty() || reader.line(words, why)) continue;
        error = source + ": line " + std::to_string(number) + ": " + why + ": " + line;
        return false;
    }
    if (reader.finish(why)) return true;
    error = source + ": " + why;
    return false;
}

bool ReplayTape::save(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << toText();
    // Closing flushes the buffer, so a write that fails this late still shows in the stream state
    // tested next.
    out.close();
    if (out) return true;
    error = "cannot write the replay " + path;
    return false;
}

bool ReplayTape::load(const std::string& path, ReplayTape& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay " + path;
        return false;
    }
    std::stringstream text;
    // An empty file gives an empty string, which fromText then refuses for want of a header.
    text << in.rdbuf();
    return fromText(text.str(), path, out, error);
}

}  // namespace gh
