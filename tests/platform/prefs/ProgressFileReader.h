#pragma once
// Reads a progress file with a connection of its own, to see what really reached the disk.
#include <filesystem>
#include <map>
#include <string>

#include "platform/prefs/Prefs.h"

namespace gh {

struct ProgressFileContents {
    std::string error;       // empty when the file could be read
    std::string integrity;   // first line of PRAGMA integrity_check ("ok" when sound)
    std::string journalMode;
    std::map<std::string, PrefValue> rows;  // none when the file has no prefs table yet
};

class ProgressFileReader {
public:
    // keepWriteAheadLog leaves the log in place on close, so the next opener has to recover it.
    static ProgressFileContents read(const std::filesystem::path& file, bool keepWriteAheadLog = false);
    // Runs SQL on the file (creating it) to build fixtures; false with the message in error.
    static bool exec(const std::filesystem::path& file, const std::string& sql, std::string& error);
};

}  // namespace gh
