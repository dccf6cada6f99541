#pragma once
// Numbers for effects that look random and never draw from the game's seeded source: from an
// index (an effect drawn from its start time and a particle's number looks the same every frame),
// or a stream of an effect's own.
#include <cstdint>

namespace gh {

// 0..1 from two integers.
inline float effectNoise(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca6bu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return float(h & 0xffffff) / float(0x1000000);
}

// A stream of 0..1 numbers of an effect's own (xorshift).
class EffectRandom {
public:
    explicit EffectRandom(uint32_t seed) : state_(seed) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ & 0xffffff) / float(0x1000000);
    }

private:
    uint32_t state_;
};

}  // namespace gh
