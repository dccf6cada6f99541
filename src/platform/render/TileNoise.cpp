/*
 * Makes repeating noise by hashing lattice points. random() wraps the point into its period before
 * hashing, so the column past the last gets the numbers of the first; value() blends four such
 * numbers, fbm() sums value() at doubling periods, and cells() jitters points with them. The seed
 * is the one piece of state, so equal arguments give equal results.
 */
#include "platform/render/TileNoise.h"

#include <algorithm>
#include <cmath>

namespace gh {

namespace {

// The second modulo lifts negative remainders: -1 with period 8 goes to -1, then 7. The period
// must be above zero.
int wrap(int i, int period) { return ((i % period) + period) % period; }

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float TileNoise::random(int x, int y, int periodU, int periodV, int salt) const {
    uint32_t h = seed_ * 0x9E3779B1u;
    h ^= uint32_t(wrap(x, periodU)) * 0x85EBCA77u;
    h ^= uint32_t(wrap(y, periodV)) * 0xC2B2AE3Du;
    h ^= uint32_t(salt) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, still below 1.
    return float(h >> 8) / float(1u << 24);
}

float TileNoise::value(float u, float v, int periodU, int periodV) const {
    const float x = u * float(periodU), y = v * float(periodV);
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = smooth(x - float(x0)), fy = smooth(y - float(y0));
    const float a = random(x0, y0, periodU, periodV, 0), b = random(x0 + 1, y0, periodU, periodV, 0);
    const float c = random(x0, y0 + 1, periodU, periodV, 0), d = random(x0 + 1, y0 + 1, periodU, periodV, 0);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float TileNoise::fbm(float u, float v, int period, int octaves) const {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * value(u, v, period << o);
        total += weight;
        weight *= 0.5f;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; octaves must be at least 1.
    return sum / total;
}

glm::vec2 TileNoise::cells(float u, float v, int count) const {
    const float x = u * float(count), y = v * float(count);
    const int cx = int(std::floor(x)), cy = int(std::floor(y));
    float first = 1e9f, second = 1e9f;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            // The position keeps the unwrapped cell while random() wraps it for the jitter, so a
            // neighbour across the seam lies beside the sample.
            const float px = float(cx + i) + random(cx + i, cy + j, count, 1);
            const float py = float(cy + j) + random(cx + i, cy + j, count, 2);
            const float d = std::hypot(px - x, py - y);
            if (d < first) {
                second = first;
                first = d;
            } else {
                second = std::min(second, d);
            }
        }
    }
    return glm::vec2(first, second) / float(count);
}

}  // namespace gh
