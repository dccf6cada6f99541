/*
 * Picks the folder for saved progress and makes sure it exists. The sources are first gathered
 * into a plain struct, so the choice itself depends on that struct alone; the chosen path then
 * goes to the creation step, which also turns an empty choice into a logged failure.
 */
#include "platform/prefs/DataFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

#include "platform/core/Log.h"

namespace gh {

namespace {

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// HOME may be unset under service managers; the password database still knows the folder.
std::string homeFolder() {
    std::string home = environment("HOME");
    if (!home.empty()) return home;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? std::string(pw->pw_dir) : std::string();
}

}  // namespace

DataFolderSources dataFolderSourcesFromEnvironment(const std::string& option) {
    return {option, environment("GRIMHAUL_DATA_DIR"), environment("XDG_DATA_HOME"), homeFolder()};
}

std::filesystem::path resolveDataFolder(const DataFolderSources& sources) {
    // The option and the variable name the final folder and are used as given; only the two
    // fallbacks below add "grimhaul".
    if (!sources.option.empty()) return sources.option;
    if (!sources.variable.empty()) return sources.variable;
    std::filesystem::path xdg(sources.xdgDataHome);
    if (xdg.is_absolute()) return xdg / "grimhaul";
    if (!sources.home.empty()) return std::filesystem::path(sources.home) / ".local" / "share" / "grimhaul";
    return {};
}

bool createDataFolder(const std::filesystem::path& folder, Log& log) {
    if (folder.empty()) {
        log.error("Saved progress: no data folder (set GRIMHAUL_DATA_DIR or use --data-dir)");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A call without an error does not prove a folder is there, so the path is checked again.
    if (!ec && std::filesystem::is_directory(folder, ec)) return true;
    log.error("Saved progress: cannot use data folder " + folder.string() + ": " +
              (ec ? ec.message() : std::string("not a folder")));
    return false;
}

}  // namespace gh
