/*
 * Reads a script in two passes: the text is split into lines, words and commands, then the
 * commands run in order. No action starts unless every line was accepted, and one that fails ends
 * the run. Actions work through a ScriptContext, which finds objects and components by name,
 * advances the game frame by frame and prints problems to stderr. The status an action returns
 * decides the exit code. Parsed lines point into the runner's command map, so a command must stay
 * in it until its script ends.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/NameSuggestions.h"
#include "app/PrintableText.h"
#include "app/TextFile.h"
#include "platform/core/Engine.h"

namespace gh {

// Each line of a message shown printable: it may quote the script's own words.
static std::string shownMessage(const std::string& message) {
    // Splitting first keeps the breaks a message has on purpose, such as the one before
    // parseLine's usage text, while each line passes through printableText by itself.
    std::string out;
    std::string_view rest = message, line;
    while (TextFile::nextLine(rest, line)) out += (out.empty() ? "" : "\n") + printableText(line);
    return out;
}

static void printScriptError(const std::string& source, int lineNumber, const std::string& lineText,
                             const std::string& message) {
    std::fprintf(stderr, "%s: script line %d: %s\n  error: %s\n", source.c_str(), lineNumber,
                 printableText(lineText).c_str(), shownMessage(message).c_str());
}

// ---- context ---------------------------------------------------------------------------

Engine& ScriptContext::engine() const { return runner_.engine(); }
double ScriptContext::frameSeconds() const { return runner_.frameSeconds(); }

void ScriptContext::runFrames(int n) {
    // The quit test comes before each frame, so a long wait ends early on a quit; zero or a
    // negative count runs nothing.
    for (int i = 0; i < n && !engine().quitRequested(); ++i) runner_.runFrame();
}

// Rounds to the nearest frame: at 1/60 s a frame, 0.03 s is 1.8 frames and runs 2, while 0.005 s
// is 0.3 and runs none.
void ScriptContext::runSeconds(double seconds) {
    // Clamped so a huge wait stays a count of frames instead of overflowing.
    runFrames(int(std::llround(std::min(seconds / runner_.frameSeconds(), double(INT_MAX)))));
}

// Returns Failed so an action can report and leave in one statement; runText turns that into exit
// code 1.
ScriptStatus ScriptContext::fail(const std::string& expected, const std::string& found) {
    std::fprintf(stderr, "%s: script line %d: %s\n  expected: %s\n  found:    %s\n", source_.c_str(), lineNumber_,
                 printableText(lineText_).c_str(), printableText(expected).c_str(), printableText(found).c_str());
    return ScriptStatus::Failed;
}

// The lookups below call this and return null or false, dropping the status, so an action that
// gets null only has to return Error without printing again.
ScriptStatus ScriptContext::error(const std::string& message) {
    printScriptError(source_, lineNumber_, lineText_, message);
    return ScriptStatus::Error;
}

bool ScriptContext::splitMember(const std::string& name, std::string& type, std::string& member) {
    // "OBJECT:COMPONENT.member" names the component on that object; the dot comes after the colon.
    const size_t colon = name.find(':');
    // Searching after the colon lets the object part hold a dot: in "A.b:Text.text" the dot found
    // is the one before "text".
    const size_t dot = name.find('.', colon == std::string::npos ? 0 : colon + 1);
    const size_t typeStart = colon == std::string::npos ? 0 : colon + 1;
    // Refuses "Text" (no dot), "HUD:.text" (no type), "Text." (no member) and ":Text.text" (no
    // object).
    if (dot == std::string::npos || dot == typeStart || dot + 1 == name.size() || colon == 0) {
        error("expected COMPONENT.MEMBER, got \"" + name + "\"");
        return false;
    }
    // The type keeps its object prefix: "HUD:Text.text" gives "HUD:Text" and "text", and
    // component() takes the prefix off.
    type = name.substr(0, dot);
    member = name.substr(dot + 1);
    return true;
}

// Lookups can nest: this calls componentOn, which calls object, which may call back here for a
// reference field. Each round passes on a shorter piece of the name, so it ends.
Component* ScriptContext::component(const std::string& typeName) {
    const size_t colon = typeName.rfind(':');
    if (colon != std::string::npos) return componentOn(typeName.substr(0, colon), typeName.substr(colon + 1));
    Component* found = nullptr;
    int count = 0;
    for (Component* c : engine().liveComponents()) {
        // Inactive and dying objects are left out of the count, so a hidden second copy does not
        // make the type ambiguous.
        if (typeName != c->typeName() || !c->gameObject().activeInHierarchy() || c->gameObject().isDestroying())
            continue;
        found = c;
        ++count;
    }
    // Only a unique match is returned; with two or more, picking one would depend on the engine's
    // order.
    if (count == 1) return found;
    error(count == 0 ? "no active " + typeName : std::to_string(count) + " active " + typeName + " components");
    return nullptr;
}

Component* ScriptContext::componentOn(const std::string& objectName, const std::string& typeName) {
    GameObject* o = object(objectName);
    if (!o) return nullptr;
    // Takes the first component of that type. Unlike component(), it does not ask whether the
    // object is active, so a script can reach a hidden one by naming it.
    for (const auto& c : o->components())
        if (typeName == c->typeName()) return c.get();
    error(objectName + " has no " + typeName);
    return nullptr;
}

// Every object a name or path of names points at; a path may start at any object.
static std::vector<GameObject*> matchingObjects(Engine& engine, const std::string& path) {
    // Without a slash, substr(0, npos) is the whole name, so a plain name and a path share the
    // loop below.
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    std::vector<GameObject*> hits;
    for (auto& o : engine.objects()) {
        if (!o->alive() || o->isDestroying() || o->name != first) continue;
        GameObject* hit = o.get();
        if (slash != std::string::npos) {
            // The rest of the path is looked up from each object bearing the first name. For
            // "HUD/Timer" with two HUDs of which one has a Timer, the other gives null and drops
            // out, leaving one hit.
            Transform* t = o->transform().find(std::string_view(path).substr(slash + 1));
            hit = t ? &t->gameObject() : nullptr;
        }
        if (hit) hits.push_back(hit);
    }
    return hits;
}

// Climbs from the object to its root, putting each parent's name in front.
static std::string pathOf(const GameObject& o) {
    std::string path = o.name;
    for (Transform* p = o.transform().parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
    return path;
}

// Names close to the last word of the path, as paths a script can use.
static std::string closeObjects(Engine& engine, const std::string& path) {
    // Only the last word is compared: a mistyped "HUD/Timr" is matched as "Timr" against the names
    // of all live objects.
    const size_t slash = path.rfind('/');
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    std::vector<std::string> names, paths;
    for (auto& o : engine.objects()) {
        if (!o->alive() || o->isDestroying()) continue;
        // names and paths grow together, so an index in one fits the other; the path lookup below
        // relies on it.
        names.push_back(o->name);
        paths.push_back(pathOf(*o));
    }
    std::vector<std::string> close = closestNames(last, names);
    if (slash == std::string::npos) return didYouMean(close);
    std::vector<std::string> closePaths;
    // A close name shared by several objects offers the path of each.
    for (const std::string& c : close)
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == c) closePaths.push_back(paths[i]);
    return didYouMean(closePaths);
}

GameObject* ScriptContext::object(const std::string& name) {
    const size_t colon = name.find(':');
    const size_t dot = name.find('.', colon == std::string::npos ? 0 : colon + 1);
    const size_t typeStart = colon == std::string::npos ? 0 : colon + 1;
    // The word before the dot must be a registered component type for this to be a field
    // reference; otherwise the dot belongs to an object's name, and the whole string is looked up
    // as a name or path.
    if (dot != std::string::npos && engine().registry().has(name.substr(typeStart, dot - typeStart))) {
        std::string type, member;
        if (!splitMember(name, type, member)) return nullptr;
        Component* c = component(type);
        if (!c) return nullptr;
        // reflect() shows the component's fields to the finder, which keeps the one called member.
        FieldFinder finder(member);
        c->reflect(finder);
        const FieldRef* f = finder.found();
        if (!f || (f->kind != FieldKind::Object && f->kind != FieldKind::Component)) {
            error(type + " has no object field \"" + member + "\"");
            return nullptr;
        }
        // Both field kinds resolve to a GameObject here, so a reference to a component yields the
        // object it sits on.
        GameObject* target = f->ref->target(f->ptr);
        if (!target) error(name + " refers to no object");
        return target;
    }
    const std::vector<GameObject*> hits = matchingObjects(engine(), name);
    if (hits.size() == 1) return hits.front();
    if (hits.empty()) {
        const std::string hint = closeObjects(engine(), name);
        error("no object \"" + name + "\"" + (hint.empty() ? "" : "; " + hint));
        return nullptr;
    }
    // Lists the full path of each match, so the script's writer can copy one that tells them
    // apart.
    std::string paths;
    for (GameObject* o : hits) paths += (paths.empty() ? "" : ", ") + ("\"" + pathOf(*o) + "\"");
    error(std::to_string(hits.size()) + " objects match \"" + name + "\" (" + paths + "); name one by its path");
    return nullptr;
}

// ---- runner ----------------------------------------------------------------------------

ScriptRunner::ScriptRunner(Engine& engine, double frameSeconds, std::function<void()> runFrame)
    : engine_(engine), frameSeconds_(frameSeconds), runFrame_(std::move(runFrame)) {}

// Adding a name again replaces the earlier command.
void ScriptRunner::add(const std::string& name, ScriptCommand command) { commands_[name] = std::move(command); }

// Names must match whole: keeping "expect" does not keep "expect text".
void ScriptRunner::keepOnly(const std::set<std::string>& names) {
    std::erase_if(commands_, [&names](const auto& command) { return !names.count(command.first); });
}

// A file that cannot be read gives 2, the same code as a script that does not parse.
int ScriptRunner::run(const std::string& path) {
    std::string text, why;
    if (!TextFile::read(path, MaxScriptBytes, text, why)) {
        std::fprintf(stderr, "cannot read script %s: %s\n", path.c_str(), why.c_str());
        return 2;
    }
    return runText(text, path);
}

bool ScriptRunner::parseLine(const std::string& sourceName, int number, const std::string& text,
                             std::vector<Line>& out) const {
    auto bad = [&](const std::string& message) {
        printScriptError(sourceName, number, text, message);
        return false;
    };
    std::vector<ScriptToken> words;
    if (!tokenizeScriptLine(text, words)) return bad("unclosed quote");
    // Blank lines and lines with only a comment are good but add nothing to out.
    if (words.empty()) return true;
    auto cmd = commands_.end();
    size_t used = 1;
    // Two words are tried before one, so "expect text" wins over a command named "expect". Quoted
    // words never form a two-word name; used records how many words the name took.
    if (words.size() >= 2 && !words[0].quoted && !words[1].quoted)
        cmd = commands_.find(words[0].text + " " + words[1].text), used = 2;
    if (cmd == commands_.end()) cmd = commands_.find(words[0].text), used = 1;
    // The quoted test is needed here too, since the one-word lookup above ignores quoting and
    // would accept "wait" in quotes.
    if (cmd == commands_.end() || words[0].quoted) {
        std::vector<std::string> names;
        for (const auto& [name, c] : commands_) names.push_back(name);
        // Suggestions are sought for both words first, then for the first alone, as the second may
        // be an argument that spoils the comparison.
        const std::string typed = words.size() >= 2 ? words[0].text + " " + words[1].text : words[0].text;
        std::string hint = didYouMean(closestNames(typed, names));
        if (hint.empty()) hint = didYouMean(closestNames(words[0].text, names));
        return bad("unknown command \"" + words[0].text + "\"" + (hint.empty() ? "" : "; " + hint) +
                   " (--help-script lists them)");
    }
    // Checks and actions see only what follows the name: for "expect text HUD 5" they get HUD and
    // 5.
    ScriptArgs args(words.begin() + long(used), words.end());
    if (cmd->second.check)
        if (const std::string problem = cmd->second.check(args); !problem.empty())
            return bad(problem + "\n  usage: " + cmd->second.usage);
    // name and command point at the map's own entry. std::map keeps entries in place when others
    // are added, but keepOnly must not drop one before its line has run.
    out.push_back({number, text, &cmd->first, &cmd->second, std::move(args)});
    return true;
}

bool ScriptRunner::parse(const std::string& text, const std::string& sourceName, std::vector<Line>& out) const {
    std::string_view rest = text, lineText;
    // parseLine stands left of the && below, so it still runs after a bad line and one pass
    // reports them all.
    bool allGood = true;
    for (int number = 1; TextFile::nextLine(rest, lineText); ++number)
        allGood = parseLine(sourceName, number, std::string(lineText), out) && allGood;
    // A run that did nothing must not pass for one whose checks held.
    if (allGood && out.empty()) {
        std::fprintf(stderr, "%s: the script has no command\n", sourceName.c_str());
        return false;
    }
    return allGood;
}

bool ScriptRunner::check(const std::string& text, const std::string& sourceName) const {
    std::vector<Line> lines;
    return parse(text, sourceName, lines);
}

int ScriptRunner::runText(const std::string& text, const std::string& sourceName) {
    std::vector<Line> lines;
    if (!parse(text, sourceName, lines)) return 2;
    for (const Line& line : lines) {
        // The context keeps references to sourceName and line.text, so it must not outlive this
        // loop's line.
        ScriptContext ctx(*this, sourceName, line.number, line.text);
        if (lineListener_) lineListener_(*line.name, line.text);
        switch (line.command->action(ctx, line.args)) {
            case ScriptStatus::Ok: break;
            case ScriptStatus::Failed: return 1;
            case ScriptStatus::Error: return 2;
        }
        // A quit skips the remaining lines and still counts as success.
        if (quit_ || engine_.quitRequested()) break;
    }
    return 0;
}

ScriptCheck argCount(size_t n) { return argCount(n, n); }

// SIZE_MAX as most means no upper limit: argCount(1, SIZE_MAX) says "takes 1 or more words",
// argCount(2) "takes 2 words".
ScriptCheck argCount(size_t least, size_t most) {
    return [least, most](const ScriptArgs& a) -> std::string {
        if (a.size() >= least && a.size() <= most) return "";
        const std::string wanted = least == most ? std::to_string(least)
                                   : most == SIZE_MAX ? std::to_string(least) + " or more"
                                                      : std::to_string(least) + " to " + std::to_string(most);
        return "takes " + wanted + (most == 1 ? " word" : " words") + " after the command, got " +
               std::to_string(a.size());
    };
}

// Appends to out without clearing it; on false, out may already hold the words before the open
// quote.
bool tokenizeScriptLine(const std::string& line, std::vector<ScriptToken>& out) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Reached only where a word would start, so "a#b" stays one word.
        if (c == '#') break;  // a comment runs to the end of the line
        ScriptToken tok;
        // A quote opens a string only at the start of a word. An empty pair still yields a word,
        // which lets a script expect empty text.
        if (c == '"') {
            tok.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // Any escaped character but t and n stands for itself, so an escaped quote does
                // not close the string. A backslash ending the line is kept as text, and the
                // string is then unclosed.
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    tok.text += e == 't' ? '\t' : e == 'n' ? '\n' : e;
                } else {
                    tok.text += d;
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok.text += line[i++];
        }
        out.push_back(std::move(tok));
    }
    return true;
}

bool scriptValuesEqual(const std::string& expected, const std::string& found) {
    if (expected == found) return true;
    bool a = false, b = false;
    if (parseScriptBool(expected, a) && parseScriptBool(found, b) && a == b) return true;
    // Numbers written differently ("1.0" and "1") are the same value.
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(expected.c_str(), &endA);
    const double y = std::strtod(found.c_str(), &endB);
    // An end pointer at the terminator means the whole text was a number. Empty text would pass
    // that test too, hence the checks before it.
    return !expected.empty() && !found.empty() && *endA == '\0' && *endB == '\0' && x == y;
}

// Overflow such as "1e999" becomes infinity and is refused. out is written even on failure, so
// callers must test the result.
bool parseScriptNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(out);
}

bool parseScriptInt(const std::string& text, int& out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // "1.0" and "0x10" stop before their end and are refused; 2147483648 fits a long long but not
    // an int. out is then left alone.
    if (text.empty() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = int(v);
    return true;
}

bool parseScriptBool(const std::string& text, bool& out) {
    std::string t = text;
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (t != "true" && t != "false") return false;
    out = t == "true";
    return true;
}

}  // namespace gh
