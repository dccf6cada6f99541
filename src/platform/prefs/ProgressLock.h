#pragma once
// One copy of the game writes a progress file at a time: an advisory lock on a file beside it, held
// for the store's life. The system lets go when the process ends, however it ends, so a copy that
// was killed leaves nothing that blocks the next one.
#include <filesystem>
#include <string>

namespace gh {

class ProgressLock {
public:
    enum class State {
        Held,         // this copy may write
        TakenByOther, // another running copy holds it
        Unavailable,  // no lock file can be made here (a folder we may not write): nothing to guard
    };

    // Tries once, without waiting, to lock "<file>.lock".
    explicit ProgressLock(const std::filesystem::path& file);
    ~ProgressLock();
    ProgressLock(const ProgressLock&) = delete;
    ProgressLock& operator=(const ProgressLock&) = delete;

    State state() const { return state_; }
    // Who holds it, as the lock file says ("process 1234"), when another copy does.
    const std::string& holder() const { return holder_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string holder_;
};

}  // namespace gh
