#pragma once
// A float kept in 0..1 (fill amounts, scroll positions): writes clamp, and so do reads, so a
// value that reached the raw field another way (a scene file) still reads in range.
#include <cmath>

namespace gh {

class UnitFloat {
public:
    UnitFloat(float v = 0.0f) : raw(clamp(v)) {}
    UnitFloat& operator=(float v) {
        raw = clamp(v);
        return *this;
    }
    UnitFloat& operator+=(float d) { return *this = value() + d; }
    UnitFloat& operator-=(float d) { return *this = value() - d; }
    operator float() const { return value(); }
    float value() const { return clamp(raw); }

    // NaN reads as 0: a broken ratio shows an empty bar, not garbage.
    static float clamp(float v) { return !(v >= 0.0f) ? 0.0f : v > 1.0f ? 1.0f : v; }

    // The stored value, for reflection only.
    float raw;
};

}  // namespace gh
