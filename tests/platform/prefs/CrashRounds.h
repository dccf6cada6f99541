#pragma once
// Kills a process that is writing saved progress at random moments and checks what the file kept.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gh {

struct CrashRoundsResult {
    int rounds = 0;
    int failures = 0;
    int64_t reportedWrites = 0;  // commits that returned before their writer was killed
    double seconds = 0;
    std::vector<std::string> messages;  // one per failed round
};

class CrashRounds {
public:
    // Each round a forked writer opens FILE and in a loop sets two values and commits them, reporting
    // each commit that has returned through a pipe; it is killed with SIGKILL after a random pause of
    // up to maxPauseMs. After every kill the file must pass its integrity check, hold every reported
    // commit, and of the one in flight all of its values or none.
    static CrashRoundsResult run(const std::filesystem::path& file, int rounds, uint64_t seed, int maxPauseMs = 25);
};

}  // namespace gh
