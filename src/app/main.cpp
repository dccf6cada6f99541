// grimhaul: the game, windowed or headless.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppOptions.h"
#include "app/AreaCommands.h"
#include "app/Game.h"
#include "app/ScriptRunner.h"
#include "app/WindowedLoop.h"
#include "platform/core/Engine.h"

using namespace gh;

namespace {

// The pieces below are one string literal, and puts adds the final newline, which is why the last
// piece has none. Nothing ties this list to parseArgs, so an option added or changed there has to
// be changed here by hand too.
void printHelp() {
    std::puts(
        "usage: grimhaul [OPTION ...]\n"
        "  --headless         run the simulation without a window or sound\n"
        "  --seed N           seed of the random source (default 1)\n"
        "  --data-dir DIR     where saved progress lives (also GRIMHAUL_DATA_DIR; default\n"
        "                     $XDG_DATA_HOME/grimhaul, else ~/.local/share/grimhaul), in progress.db\n"
        "  --assets DIR       the game's data folder of scenes and prefabs (also GRIMHAUL_ASSETS_DIR)\n"
        "  --scene NAME       start at this scene instead of the first of the build list\n"
        "  --script FILE      run scripted input and checks; exit 1 when a check fails, 2 on a bad script\n"
        "  --frames N         stop after N frames\n"
        "  --screenshot FILE  save the last frame as PNG (no display needed with SDL_VIDEODRIVER=offscreen)\n"
        "  --window WxH       the window's size in pixels, also of headless screenshots (default 1280x720)\n"
        "  --gles             draw on OpenGL ES 3.0, as phones and browsers do, instead of OpenGL 3.3\n"
        "  --log FILE         write every log line to FILE (the terminal shows warnings and errors)\n"
        "  --autopilot        the autopilot plays from where the game starts: through the front end into\n"
        "                     the newest open level with the truck chosen, then the next (coins unspent)\n"
        "  --campaign [LAST]  play levels 1 to LAST (25) through the front end from fresh progress, one\n"
        "                     line a level; exit 1 when a level is lost or runs past the limit\n"
        "  --record FILE      keep what the player does (driving controls, every press, frame by frame,\n"
        "                     with the seed and the saved progress it started from) in FILE\n"
        "  --replay FILE      play a recording back, headless or windowed; saved progress is left alone;\n"
        "                     exit 1 when it ends in another state than the one recorded\n"
        "  --state-hash [N]   print a hash of the whole simulation at the end, and every N frames\n"
        "  --help-script      list every script command with its usage\n"
        "  --help             this list");
}

// Builds the command list from the same registration a real run uses, so the usage lines cannot
// drift from the commands themselves.
void printScriptHelp() {
    std::puts(
        "A script has one command a line; # starts a comment, \"quoted words\" may hold spaces.\n"
        "Every line is checked before the first runs. Exit 0: every line ran; 1: a check failed; 2: a bad script.\n"
        "OBJECT is a name or a path of names (HUD/Timer), or COMPONENT.FIELD holding an object.\n");
    Engine engine;
    // No command is run here: the runner exists only to be filled and listed, so the frame length
    // of 1.0 and the empty frame callback are never put to use.
    ScriptRunner runner(engine, 1.0, [] {});
    addAllCommands(runner, DefaultGlApi);
    for (const auto& [name, command] : runner.commands()) std::printf("  %s\n", command.usage.c_str());
    // The window commands are registered only with a live window loop, which --help-script does
    // not have, so their usage lines are appended separately.
    for (const std::string& usage : windowScriptUsages()) std::printf("  %s\n", usage.c_str());
}

// Accepts text only if strtoll consumes all of it, so "12x" fails at the x. The result is in out
// even when this returns false, so callers may use it only after true.
bool parseWhole(const std::string& text, long long lowest, long long& out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older error would otherwise reject
    // a good number.
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    // The empty test is needed because strtoll reads "" as 0 with end at the terminator, which
    // would pass the other checks.
    return !text.empty() && *end == '\0' && errno == 0 && out >= lowest;
}

// "WIDTHxHEIGHT", each from 160 to 8192 pixels.
bool parseWindowSize(const std::string& text, AppOptions& o) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
    // the height, which parseWhole refuses.
    const size_t x = text.find('x');
    long long w = 0, h = 0;
    if (x == std::string::npos || !parseWhole(text.substr(0, x), 160, w) || !parseWhole(text.substr(x + 1), 160, h))
        return false;
    // The upper bound is checked while the values are still long long, so the casts to int cannot
    // lose anything. The options are written only once both sides pass.
    if (w > 8192 || h > 8192) return false;
    o.windowWidth = int(w);
    o.windowHeight = int(h);
    return true;
}

// 0: parsed; 1: --help shown; 2: bad command line.
int parseArgs(int argc, char** argv, AppOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it; false when the
        // command line ends first.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        // Each branch tests the name, then fetches and parses the value within its condition, so
        // some bodies are empty. A missing or bad value makes the condition false and falls
        // through to the final else: "--frames abc" is reported there as "--frames".
        if (a == "--help" || a == "-h") {
            printHelp();
            return 1;
        } else if (a == "--help-script") {
            printScriptHelp();
            return 1;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seed" && value(v) && parseWhole(v, 0, n)) {
            o.seed = uint64_t(n);
        } else if (a == "--frames" && value(v) && parseWhole(v, 0, n)) {
            // Zero is kept as a real count, distinct from no --frames at all: a windowed run then
            // stops before its first frame.
            o.frames = n;
        } else if (a == "--data-dir" && value(o.dataDir)) {
        } else if (a == "--script" && value(o.scriptPath)) {
        } else if (a == "--scene" && value(o.scene)) {
        } else if (a == "--log" && value(o.logPath)) {
        } else if (a == "--screenshot" && value(o.screenshotPath)) {
        } else if (a == "--window" && value(v) && parseWindowSize(v, o)) {
        } else if (a == "--gles") {
            o.glApi = GlApi::Es;
        } else if (a == "--assets" && value(o.assetsDir)) {
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--campaign") {
            o.campaignLast = 25;
            // Looks at the next argument without taking it, and skips it only if it is 1 to 25.
            // "--campaign 7" sets 7; "--campaign --headless" keeps 25 and leaves --headless for
            // the next turn; "--campaign 30" leaves 30 to be rejected as an unknown option.
            if (i + 1 < argc && parseWhole(argv[i + 1], 1, n) && n <= 25) o.campaignLast = int(n), ++i;
        } else if (a == "--record" && value(o.recordPath)) {
        } else if (a == "--replay" && value(o.replayPath)) {
        } else if (a == "--state-hash") {
            o.stateHash = true;
            // The period is optional: only a whole number after it is taken as one.
            if (i + 1 < argc && parseWhole(argv[i + 1], 1, n)) o.stateHashEvery = n, ++i;
        } else {
            std::fprintf(stderr, "grimhaul: unknown option, or a missing or bad value: \"%s\" (see --help)\n", a.c_str());
            return 2;
        }
    }
    // Conflicts are checked after the whole command line is read, so the order of the options does
    // not matter. A nonzero campaignLast means a campaign was asked for.
    if (!o.replayPath.empty() && (!o.recordPath.empty() || !o.scriptPath.empty() || o.autopilot || o.campaignLast)) {
        std::fprintf(stderr, "grimhaul: --replay plays a recording on its own; it takes no --record, --script, --autopilot or --campaign\n");
        return 2;
    }
    if (o.autopilot && (!o.scriptPath.empty() || o.campaignLast)) {
        std::fprintf(stderr, "grimhaul: --autopilot plays on its own; a script has its \"autopilot SECONDS\" command "
                             "and --campaign its own autopilot\n");
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    // Help that was shown counts as success, so 1 becomes exit code 0; a bad command line exits
    // with 2.
    if (int r = parseArgs(argc, argv, options); r != 0) return r == 1 ? 0 : 2;
    // The folder comes from --assets first, then the environment, then the default set at build
    // time. getenv returns null for an unset variable, which must not be assigned to a string.
    if (options.assetsDir.empty()) {
        const char* env = std::getenv("GRIMHAUL_ASSETS_DIR");
        options.assetsDir = env ? env : GH_DEFAULT_ASSETS_DIR;
    }
    Game game(options);
    return game.run();
}
