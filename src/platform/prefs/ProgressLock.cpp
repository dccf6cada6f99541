#include "platform/prefs/ProgressLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace gh {

namespace {

std::string readHolder(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, got > 0 ? size_t(got) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.empty() ? "another process" : "process " + pid;
}

void writeHolder(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == ssize_t(pid.size())) return;
    // The number only names the holder in the other copy's message; the lock works without it.
}

}  // namespace

// Close-on-exec, so a program the game starts (a browser for a web page) never inherits the lock.
ProgressLock::ProgressLock(const std::filesystem::path& file) {
    const std::string path = file.string() + ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        writeHolder(fd_);
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::TakenByOther : State::Unavailable;
    if (state_ == State::TakenByOther) holder_ = readHolder(fd_);
    ::close(fd_);
    fd_ = -1;
}

ProgressLock::~ProgressLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace gh
