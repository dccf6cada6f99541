/*
 * Expands a seed into four state words, then derives every integer, float and direction from
 * next(). Each draw advances that shared state, so adding or reordering calls changes all later
 * results.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace gh {

static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

void Random::reseed(uint64_t seed) {
    // splitmix advances seed by reference, so the words differ and even seed 0 cannot leave the
    // all-zero state, where the generator would stick.
    for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**: fast, and its output does not depend on the standard library's distributions.
uint64_t Random::next() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int lo, int hi) {
    // Returns without drawing, so the sequence does not move.
    if (hi <= lo) return lo;
    uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
    return int(int64_t(lo) + int64_t(next() % span));
}

float Random::value() { return float(next() >> 40) / float(1ULL << 24); }

float Random::range(float lo, float hi) {
    // Dividing by 2^24 - 1 lets t reach exactly 1, unlike value().
    float t = float(next() >> 40) / float((1ULL << 24) - 1);
    return lo + (hi - lo) * t;
}

glm::vec3 Random::onUnitSphere() {
    float z = range(-1.0f, 1.0f);
    float a = range(0.0f, 6.2831853f);
    // Uniform height and angle cover the sphere evenly; the clamp keeps rounding from giving sqrt
    // a negative.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace gh
