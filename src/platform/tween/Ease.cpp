#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace gh {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

// Each curve is written once as an ease-in; the out and in-out forms are derived from it.
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
float inSine(float t) { return 1.0f - std::cos(t * Pi * 0.5f); }
float inExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float inCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float inBack(float t) { return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot); }
float inElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * Pi) / 0.3f);
}
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

// A quick rise that overshoots and settles in a few shrinking swings.
float spring(float t) {
    const float left = 1.0f - t;
    return 1.0f - std::cos(3.0f * Pi * t) * left * left * left;
}

float out(float (*in)(float), float t) { return 1.0f - in(1.0f - t); }
float inOut(float (*in)(float), float t) {
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

using Curve = float (*)(float);
// Per family of three (in, out, in-out), starting at InQuad.
constexpr Curve Families[] = {inQuad, inCubic, inQuart, inQuint, inSine, inExpo, inCirc, inBack, inElastic, inBounce};

}  // namespace

float ease(Ease e, float t) {
    t = std::isnan(t) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, t));
    if (e == Ease::Spring) return spring(t);
    const int index = int(e) - int(Ease::InQuad);
    if (index < 0 || e >= Ease::Count) return t;
    const Curve in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return out(in, t);
        default: return inOut(in, t);
    }
}

}  // namespace gh
