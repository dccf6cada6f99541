#pragma once
// A fingerprint of the game's data folder (scenes, prefabs, the build list): every file's
// path and bytes, in path order. A recording keeps the one it was made on, so playing it on
// other data can say so.
#include <cstdint>
#include <string>

namespace gh {

class DataFingerprint {
public:
    // Files that cannot be read count by their path alone; a missing folder hashes as empty.
    static uint64_t of(const std::string& assetsDir);
};

}  // namespace gh
