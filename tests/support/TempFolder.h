#pragma once
// A fresh folder under the system's temporary one, removed with the object: runs side by side
// (an old build measured beside a new one, several checkouts) never share saved progress, and
// no run starts on what an earlier one left.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace gh::test {

class TempFolder {
public:
    explicit TempFolder(const std::string& stem) {
        std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace gh::test
