#pragma once
// The one seeded random source: the same seed gives the same sequence on every machine.
#include <cstdint>
#include <glm/vec3.hpp>

namespace gh {

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    // An integer in [lo, hi): includes its lower bound, excludes its upper. Returns lo when hi <= lo.
    int range(int lo, int hi);
    // A float in [lo, hi].
    float range(float lo, float hi);
    // A float in [0, 1).
    float value();
    glm::vec3 onUnitSphere();
    uint64_t next();
    // The generator's position in its sequence, for state hashes.
    const uint64_t* state() const { return s_; }
    static constexpr int StateWords = 4;

private:
    uint64_t s_[4];
};

}  // namespace gh
