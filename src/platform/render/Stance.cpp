/*
 * Blends two stances field by field along straight lines, each side of the paired limbs by itself;
 * t is not clamped, so a value outside 0 to 1 carries on past a or b.
 */
#include "platform/render/Stance.h"

namespace gh {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

Stance Stance::mix(const Stance& a, const Stance& b, float t) {
    Stance s;
    s.lean = lerp(a.lean, b.lean, t);
    s.lift = lerp(a.lift, b.lift, t);
    s.shift = lerp(a.shift, b.shift, t);
    s.roll = lerp(a.roll, b.roll, t);
    s.twist = lerp(a.twist, b.twist, t);
    s.bend = lerp(a.bend, b.bend, t);
    for (int i = 0; i < 2; ++i) {
        s.arm[i] = lerp(a.arm[i], b.arm[i], t);
        s.armOut[i] = lerp(a.armOut[i], b.armOut[i], t);
        s.leg[i] = lerp(a.leg[i], b.leg[i], t);
        s.legOut[i] = lerp(a.legOut[i], b.legOut[i], t);
    }
    return s;
}

}  // namespace gh
