#include "platform/prefs/DamagedFile.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace gh {

namespace {

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// A rename that fails with EEXIST instead of replacing what is there.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, int& err) {
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    err = errno;
    if (err != EINVAL) return false;
    // Some filesystems lack the flag: a hard link refuses an existing name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) {
        err = errno;
        return false;
    }
    ::unlink(from.c_str());
    return true;
#else
    // No such rename, nor hard links (a browser's file systems): look first. The game is the only
    // writer of its folder there, so nothing comes between the look and the rename.
    if (::access(to.c_str(), F_OK) == 0) {
        err = EEXIST;
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    err = errno;
    return false;
#endif
}

std::filesystem::path withSuffix(const std::filesystem::path& p, const char* suffix) {
    return std::filesystem::path(p.string() + suffix);
}

// The log and the shared-memory index belong to the file: a fresh file must not pick them up.
void moveCompanions(const std::filesystem::path& file, const std::filesystem::path& aside) {
    int err = 0;
    if (std::filesystem::exists(withSuffix(file, "-wal")))
        renameNoReplace(withSuffix(file, "-wal"), withSuffix(aside, "-wal"), err);
    std::error_code ignored;
    std::filesystem::remove(withSuffix(file, "-shm"), ignored);
}

}  // namespace

std::filesystem::path setAsideDamagedFile(const std::filesystem::path& file, std::error_code& error) {
    const std::string base = file.string() + ".damaged-" + utcStamp();
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = n == 1 ? base : base + "-" + std::to_string(n);
        int err = 0;
        if (renameNoReplace(file, aside, err)) {
            moveCompanions(file, aside);
            error.clear();
            return aside;
        }
        if (err != EEXIST) {
            error = std::error_code(err, std::generic_category());
            return {};
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

}  // namespace gh
