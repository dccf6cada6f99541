#pragma once
// Noise that repeats across the unit tile, so a texture made from it has no seam where it wraps.
// Coordinates u, v run over [0, 1); every function is periodic in both with period 1.
#include <cstdint>
#include <glm/vec2.hpp>

namespace gh {

class TileNoise {
public:
    explicit TileNoise(uint32_t seed) : seed_(seed) {}

    // A number in [0, 1) for a lattice point, wrapped to the period.
    float random(int x, int y, int period, int salt = 0) const { return random(x, y, period, period, salt); }
    float random(int x, int y, int periodU, int periodV, int salt) const;
    // Smooth value noise in [0, 1] over period x period cells.
    float value(float u, float v, int period) const { return value(u, v, period, period); }
    // Stretched: fewer cells along one direction than the other (grain, streaks).
    float value(float u, float v, int periodU, int periodV) const;
    // Octaves of value noise from period up, each twice as fine and half as strong: in [0, 1].
    float fbm(float u, float v, int period, int octaves) const;
    // Distances, in tile units, to the nearest and the second nearest of count x count jittered points.
    glm::vec2 cells(float u, float v, int count) const;

private:
    uint32_t seed_;
};

}  // namespace gh
