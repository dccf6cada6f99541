// Script command "autopilot SECONDS": the autopilot plays for that long (frame time), through
// the same controls and presses the other commands use.
#include <cmath>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "autopilot/Autopilot.h"
#include "platform/core/Engine.h"

namespace gh {

namespace {

ScriptStatus autopilot(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    double seconds = 0;
    parseScriptNumber(a[0].text, seconds);
    Autopilot pilot(ctx.engine());
    const long long frames = std::llround(seconds / ctx.frameSeconds());
    for (long long i = 0; i < frames && !ctx.engine().quitRequested(); ++i) {
        pilot.beforeFrame();
        ctx.runFrames(1);
    }
    return ScriptStatus::Ok;
}

std::string autopilotWords(const ScriptArgs& a) {
    double seconds = 0;
    if (a.size() != 1 || a[0].quoted || !parseScriptNumber(a[0].text, seconds)) return "needs a number of seconds";
    return seconds < 0.0 ? "seconds cannot be negative" : "";
}

}  // namespace

void addAutopilotCommands(ScriptRunner& runner) {
    runner.add("autopilot", {"autopilot SECONDS (the autopilot plays the level)", autopilotWords, autopilot});
}

}  // namespace gh
