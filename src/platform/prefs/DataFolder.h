#pragma once
// Where the saved progress lives: the --data-dir option, then GRIMHAUL_DATA_DIR, then the XDG data folder.
#include <filesystem>
#include <string>

namespace gh {

class Log;

// What the folder is chosen from; an empty field counts as not given.
struct DataFolderSources {
    std::string option;       // --data-dir
    std::string variable;     // GRIMHAUL_DATA_DIR
    std::string xdgDataHome;  // XDG_DATA_HOME; ignored unless absolute, as XDG asks
    std::string home;         // HOME
};

// The sources as this process sees them, with the given --data-dir value.
DataFolderSources dataFolderSourcesFromEnvironment(const std::string& option);
// The folder to use; empty when no source names one (no option, no variables, no home).
std::filesystem::path resolveDataFolder(const DataFolderSources& sources);
// Creates the folder when missing; false with the reason logged.
bool createDataFolder(const std::filesystem::path& folder, Log& log);

}  // namespace gh
