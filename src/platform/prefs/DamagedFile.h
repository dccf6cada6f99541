#pragma once
// Moves a damaged progress file out of the way under a name no earlier one has, so nothing is lost.
#include <filesystem>
#include <system_error>

namespace gh {

// Renames FILE to FILE.damaged-<UTC time>[-N] (its write-ahead log along with it) and returns the
// new name; empty with the error set when it cannot be moved.
std::filesystem::path setAsideDamagedFile(const std::filesystem::path& file, std::error_code& error);

}  // namespace gh
