#pragma once
// The latest few events of a kind (crash sparks, splashes), the oldest overwritten, for the
// renderer to draw while they are young. Fixed memory: recording one never allocates.
#include <algorithm>
#include <array>
#include <cstddef>

namespace gh {

template <class Event, size_t N> class RecentEvents {
public:
    static constexpr size_t Capacity = N;

    void push(const Event& e) { items_[count_++ % N] = e; }
    // Slots in use: the first min(count, N).
    const std::array<Event, N>& items() const { return items_; }
    size_t used() const { return std::min(count_, N); }
    // Every event ever pushed.
    size_t count() const { return count_; }

private:
    std::array<Event, N> items_{};
    size_t count_ = 0;
};

}  // namespace gh
