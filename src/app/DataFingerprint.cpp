/*
 * Collects the folder's file paths relative to it, sorts them, then feeds path and bytes of each
 * into one StateHash.
 */
#include "app/DataFingerprint.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/StateHash.h"

namespace gh {

namespace fs = std::filesystem;

uint64_t DataFingerprint::of(const std::string& assetsDir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(assetsDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(assetsDir));
    // Directory iteration has no specified order, so unsorted paths could give the same data
    // different hashes.
    std::sort(files.begin(), files.end());
    StateHash hash;
    for (const fs::path& file : files) {
        // generic_string() writes separators as forward slashes, so a path hashes alike on every
        // platform.
        hash.add(std::string_view(file.generic_string()));
        std::ifstream in(fs::path(assetsDir) / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        hash.add(std::string_view(bytes));
    }
    return hash.value();
}

}  // namespace gh
