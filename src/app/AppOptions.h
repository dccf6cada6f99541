#pragma once
// The command line of the grimhaul executable.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/GlApi.h"

namespace gh {

struct AppOptions {
    bool headless = false;
    uint64_t seed = 1;
    std::string dataDir;      // empty: GRIMHAUL_DATA_DIR, then the user's data folder
    std::string scriptPath;
    std::string scene;        // empty: the first scene of the build list
    std::string logPath;
    std::string screenshotPath;
    std::optional<int64_t> frames;
    int windowWidth = 1280;   // --window: the window, or a headless screenshot, in pixels
    int windowHeight = 720;
    GlApi glApi = DefaultGlApi;  // --gles: the window, and headless screenshots, on OpenGL ES 3.0
    std::string assetsDir;
    std::string recordPath;   // --record: what the player does goes here
    std::string replayPath;   // --replay: plays a recording back, on progress kept in memory only
    bool autopilot = false;   // --autopilot: the autopilot plays
    int campaignLast = 0;     // --campaign [LAST]: levels 1 to LAST from fresh progress; 0: no campaign
    bool stateHash = false;
    int64_t stateHashEvery = 0;  // 0: only at the end
};

}  // namespace gh
