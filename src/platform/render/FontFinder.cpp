/*
 * Locates a font file on disk by walking the usual font folders. An environment override is tried
 * first; otherwise the folder list is built from the environment, user folders ahead of system
 * ones, and the first folder that yields a match ends the search. Filesystem errors go into error
 * codes, so an unreadable folder counts as one without the font.
 */
#include "platform/render/FontFinder.h"

#include <cstdlib>
#include <filesystem>

namespace gh {

namespace fs = std::filesystem;

std::vector<std::string> FontFinder::searchFolders() {
    std::vector<std::string> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && *dataHome) folders.push_back(std::string(dataHome) + "/fonts");
    if (home && *home) {
        folders.push_back(std::string(home) + "/.local/share/fonts");
        folders.push_back(std::string(home) + "/.fonts");
    }
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    // Splits at colons, skipping empty entries: "/a::/b" gives "/a/fonts" and "/b/fonts". The last
    // piece sets end to the string's size, so start passes it and the loop ends.
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (end > start) folders.push_back(dirs.substr(start, end - start) + "/fonts");
        start = end + 1;
    }
    return folders;
}

std::string FontFinder::findIn(const std::string& folder, const std::string& fileName) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {};
    const fs::path direct = fs::path(folder) / fileName;
    if (fs::is_regular_file(direct, ec)) return direct.string();
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    // An error while stepping sets ec and ends the walk with no match.
    for (; !ec && it != end; it.increment(ec))
        if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
    return {};
}

std::string FontFinder::find(const std::string& fileName) {
    const char* override = std::getenv("GRIMHAUL_FONT");
    std::error_code ec;
    // An override naming no regular file is ignored and the folder search runs.
    if (override && *override && fs::is_regular_file(override, ec)) return override;
    for (const std::string& folder : searchFolders()) {
        std::string found = findIn(folder, fileName);
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace gh
