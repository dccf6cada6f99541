/*
 * Swaps the global new and delete for malloc and free, counting allocations on the way.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

std::atomic<bool> gh::test::AllocationCounter::counting{false};
std::atomic<long> gh::test::AllocationCounter::count{0};

void* operator new(std::size_t n) {
    if (gh::test::AllocationCounter::counting) ++gh::test::AllocationCounter::count;
    // malloc(0) may return null, so zero asks for one byte instead of throwing.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
