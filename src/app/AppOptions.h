#pragma once
// The command line of the grimhaul executable.
#include <cstdint>
#include <optional>
#include <string>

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
    std::string assetsDir;
};

}  // namespace gh
