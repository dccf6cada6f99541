#pragma once
// Scripted input: a text file of commands that drives the game as a player would and checks
// what it shows. Areas of the engine add their own commands (see add()).
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gh {

class Engine;
class GameObject;
class Component;

struct ScriptToken {
    std::string text;     // unescaped when quoted
    bool quoted = false;
};

enum class ScriptStatus { Ok, Failed, Error };  // Failed: an expectation (exit 1); Error: a bad script (exit 2)

class ScriptContext {
public:
    ScriptContext(class ScriptRunner& runner, const std::string& source, int lineNumber, const std::string& lineText)
        : runner_(runner), source_(source), lineNumber_(lineNumber), lineText_(lineText) {}
    Engine& engine() const;
    // Runs whole frames: a count, or as many as cover the seconds of unscaled frame time.
    void runFrames(int n);
    void runSeconds(double seconds);
    double frameSeconds() const;
    // An object by name, path of names ("HUD/Timer") or reflected reference ("GameManager.timertext").
    // Null after reporting an error.
    GameObject* object(const std::string& name);
    // The single active instance of a component type, or with "OBJECT:TYPE" the one on that object
    // (where several exist); null after reporting an error.
    Component* component(const std::string& typeName);
    Component* componentOn(const std::string& objectName, const std::string& typeName);
    // "[OBJECT:]Component.member" split before the member; false after reporting an error.
    bool splitMember(const std::string& name, std::string& type, std::string& member);
    // Prints the line with what was expected and what was found.
    ScriptStatus fail(const std::string& expected, const std::string& found);
    // Prints the line with what is wrong with it.
    ScriptStatus error(const std::string& message);
    int lineNumber() const { return lineNumber_; }

private:
    class ScriptRunner& runner_;
    const std::string& source_;  // the script's file, for messages
    int lineNumber_;
    const std::string& lineText_;
};

using ScriptArgs = std::vector<ScriptToken>;
// What is wrong with a command's words, or empty when they fit. Every line of a script is checked
// before its first command runs, so a bad line 40 stops the script before line 1 does anything.
using ScriptCheck = std::function<std::string(const ScriptArgs& args)>;
using ScriptAction = std::function<ScriptStatus(ScriptContext&, const ScriptArgs& args)>;

struct ScriptCommand {
    std::string usage;    // the whole line as --help-script shows it: "wait SECONDS"
    ScriptCheck check;    // the words' shape; what needs the running game is the action's to check
    ScriptAction action;
};

// Checks for the common shapes.
ScriptCheck argCount(size_t n);
ScriptCheck argCount(size_t least, size_t most);

class ScriptRunner {
public:
    // Scripts are written by hand; one past this is no script.
    static constexpr uintmax_t MaxScriptBytes = uintmax_t(16) << 20;

    ScriptRunner(Engine& engine, double frameSeconds, std::function<void()> runFrame);
    // A command is one or two words ("wait", "expect pref"); the longest match wins.
    void add(const std::string& name, ScriptCommand command);
    const std::map<std::string, ScriptCommand>& commands() const { return commands_; }
    // Drops every command but these, so a runner fed lines from a shared file can do only what they allow.
    void keepOnly(const std::set<std::string>& names);
    // 0 when every line ran, 1 on a failed expectation, 2 on a bad script (one with no command too).
    int run(const std::string& path);
    int runText(const std::string& text, const std::string& sourceName);
    // Reads and checks every line without running any; false after reporting each bad line.
    bool check(const std::string& text, const std::string& sourceName) const;
    bool quitRequested() const { return quit_; }

    Engine& engine() const { return engine_; }
    double frameSeconds() const { return frameSeconds_; }
    void runFrame() { runFrame_(); }
    void requestQuit() { quit_ = true; }
    // Hears each line of a command the listener names just before it runs (a recording keeps
    // the lines that change the game other than through the player's controls).
    using LineListener = std::function<void(const std::string& command, const std::string& line)>;
    void setLineListener(LineListener listener) { lineListener_ = std::move(listener); }

private:
    struct Line {
        int number;
        std::string text;
        const std::string* name;
        const ScriptCommand* command;
        ScriptArgs args;
    };
    bool parse(const std::string& text, const std::string& sourceName, std::vector<Line>& out) const;
    // The command a line names and its words; false after reporting what is wrong.
    bool parseLine(const std::string& sourceName, int number, const std::string& text, std::vector<Line>& out) const;

    Engine& engine_;
    double frameSeconds_;
    std::function<void()> runFrame_;
    std::map<std::string, ScriptCommand> commands_;
    LineListener lineListener_;
    bool quit_ = false;
};

// Splits a line into words; quoted strings take \t, \n, \" and \\. False on an unclosed quote.
bool tokenizeScriptLine(const std::string& line, std::vector<ScriptToken>& out);
// Compares as text: bools in any case, floats in shortest form.
bool scriptValuesEqual(const std::string& expected, const std::string& found);

// Script values, the whole word or nothing. Numbers are finite: "inf" or "nan" would make a
// wait that never ends or a value no check can match.
bool parseScriptNumber(const std::string& text, double& out);
bool parseScriptInt(const std::string& text, int& out);  // 32 bits, the widest the game keeps
bool parseScriptBool(const std::string& text, bool& out);  // true or false, in any case

}  // namespace gh
