#pragma once
// Counts heap allocations while counting is on (the binary's operator new reports here).
#include <atomic>

namespace gh::test {

struct AllocationCounter {
    static std::atomic<bool> counting;
    static std::atomic<long> count;
    // Runs fn and returns how many allocations it made.
    template <class Fn> static long during(Fn&& fn) {
        count = 0;
        counting = true;
        fn();
        counting = false;
        return count.load();
    }
};

}  // namespace gh::test
