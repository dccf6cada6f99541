// The long run of the crash test: many rounds of a writer killed at random moments. Not part of the
// test suite; run it by hand: prefs_crash_soak [rounds] [seed].
#include <cstdio>
#include <cstdlib>
#include <random>

#include "CrashRounds.h"
#include "TempFolder.h"

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : std::random_device{}();
    gh::TempFolder tmp;
    gh::CrashRoundsResult r = gh::CrashRounds::run(tmp / "progress.db", rounds, seed);
    for (const std::string& m : r.messages) std::printf("%s\n", m.c_str());
    std::printf("rounds %d, failures %d, reported writes %lld, %.1f s, seed %llu\n", r.rounds, r.failures,
                static_cast<long long>(r.reportedWrites), r.seconds, static_cast<unsigned long long>(seed));
    return r.failures == 0 && r.rounds == rounds ? 0 : 1;
}
