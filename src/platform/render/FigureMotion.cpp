#include "platform/render/FigureMotion.h"

#include <algorithm>
#include <cmath>

namespace gh {

namespace {

constexpr float TwoPi = 6.2831853f;
constexpr float Pi = 3.1415927f;
constexpr float DefaultLegLength = 0.84f;
// A gait cycle's ground in leg lengths: a shamble, a chase's shorter hurried steps, a run.
constexpr float WalkCycleLegs = 1.55f;
constexpr float ChaseCycleShare = 0.72f;
constexpr float RunCycleLegs = 3.3f;
// A walk this fast (m/s) turns into a run; a figure slower than the first barely steps.
constexpr float RunFromSpeed = 2.6f, RunAtSpeed = 3.8f;
constexpr float StepFromSpeed = 0.08f, StepAtSpeed = 0.7f;
constexpr float DragShare = 0.65f;      // the dragged leg's swing against the other's
constexpr float ArmSwingShare = 1.3f;  // a free arm's swing against its leg's, so it reads from afar

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
float smooth(float x) {
    x = clamp01(x);
    return x * x * (3.0f - 2.0f * x);
}
float smoothBetween(float a, float b, float x) { return smooth((x - a) / (b - a)); }
float wave(float seconds, float hz, float phase = 0.0f) { return std::sin(seconds * hz * TwoPi + phase); }
float degrees(float radians) { return radians * 180.0f / Pi; }
float radians(float degrees) { return degrees * Pi / 180.0f; }

float legOf(const PoseState& s) { return s.legLength > 0.0f ? s.legLength : DefaultLegLength; }

// The swing that makes each step half the cycle long with legs of this length.
float stepDegrees(float cycle, float leg) { return degrees(std::asin(std::min(0.95f, cycle / (4.0f * leg)))); }

// Legs swing against each other; the hips drop as they part, held up by the straighter leg,
// so the feet stay on the ground.
void stepLegs(Stance& st, float swing, float sinPhase, float leg, bool dragsLeft, float drag) {
    st.leg[0] = swing * sinPhase * (dragsLeft ? drag : 1.0f);
    st.leg[1] = -swing * sinPhase * (dragsLeft ? 1.0f : drag);
    const float standing = std::min(std::abs(st.leg[0]), std::abs(st.leg[1]));
    st.lift = -leg * (1.0f - std::cos(radians(standing)));
}

bool dragsLeft(const PoseState& s) { return s.seed < 0.5f; }

// Standing: breathing, swaying a little, arms hanging forward.
Stance idle(const PoseState& s) {
    Stance st;
    const float breathe = wave(s.time, 0.35f, s.seed * TwoPi);
    st.bend = 9.0f + 1.5f * breathe;
    st.roll = 2.5f * wave(s.time, 0.22f, s.seed * 3.0f);
    st.arm[0] = 12.0f + 3.0f * breathe;
    st.arm[1] = 8.0f - 3.0f * breathe;
    st.armOut[0] = st.armOut[1] = 8.0f;
    return st;
}

// A shamble: hunched, one leg dragging, the arms swinging against the legs, the arm on the
// dragged side hanging further forward; the body sways over the foot it stands on.
Stance walk(const PoseState& s, float phase) {
    Stance st;
    const float leg = legOf(s), sp = std::sin(phase), cp = std::cos(phase);
    const float swing = stepDegrees(WalkCycleLegs * leg, leg);
    const bool left = dragsLeft(s);
    stepLegs(st, swing, sp, leg, left, DragShare);
    st.bend = 14.0f;
    st.roll = 4.0f * cp;
    st.twist = 6.0f * sp;
    const int dragged = left ? 0 : 1;
    st.arm[0] = 10.0f - ArmSwingShare * swing * sp;
    st.arm[1] = 10.0f + ArmSwingShare * swing * sp;
    st.arm[dragged] = 0.5f * st.arm[dragged] + 14.0f;
    st.armOut[0] = st.armOut[1] = 8.0f;
    return st;
}

// Chasing: short quick steps, leaning in, both arms reaching for what it chases.
Stance chase(const PoseState& s, float phase) {
    Stance st;
    const float leg = legOf(s), sp = std::sin(phase);
    const float swing = stepDegrees(WalkCycleLegs * ChaseCycleShare * leg, leg);
    stepLegs(st, swing, sp, leg, dragsLeft(s), 0.8f);
    st.bend = 20.0f;
    st.roll = 3.0f * std::cos(phase);
    st.twist = 8.0f * sp;
    st.arm[0] = 78.0f + 9.0f * sp;
    st.arm[1] = 78.0f - 9.0f * sp;
    st.armOut[0] = st.armOut[1] = -4.0f;
    return st;
}

// A run: long strides with a moment in the air, arms pumping, leaning into it.
Stance run(const PoseState& s, float phase) {
    Stance st;
    const float sp = std::sin(phase);
    st.leg[0] = 40.0f * sp;
    st.leg[1] = -40.0f * sp;
    st.lift = 0.06f * std::abs(sp) - 0.02f;
    st.bend = 20.0f;
    st.roll = 2.0f * std::cos(phase);
    st.twist = 10.0f * sp;
    st.arm[0] = 18.0f - 48.0f * sp;
    st.arm[1] = 18.0f + 48.0f * sp;
    st.armOut[0] = st.armOut[1] = 12.0f;
    return st;
}

Stance gait(const PoseState& s) {
    const float phase = (s.stride + s.seed) * TwoPi;
    const Stance moving =
        Stance::mix(Stance::mix(walk(s, phase), chase(s, phase), clamp01(s.hurry)), run(s, phase), FigureMotion::runShare(s));
    return Stance::mix(idle(s), moving, smoothBetween(StepFromSpeed, StepAtSpeed, s.speed));
}

// Claws swiping in turn, a lunge with each, feet planted one before the other.
Stance attack(const PoseState& s) {
    Stance st;
    const float w = wave(s.time, 1.6f);
    const float lunge = std::abs(w);
    st.arm[0] = 88.0f + 34.0f * w;
    st.arm[1] = 88.0f - 34.0f * w;
    st.armOut[0] = st.armOut[1] = -14.0f;
    st.bend = 20.0f + 10.0f * lunge;
    st.shift = -0.14f * lunge;
    st.twist = 14.0f * w;
    st.leg[0] = 16.0f;
    st.leg[1] = -12.0f;
    st.lift = -legOf(s) * (1.0f - std::cos(radians(12.0f)));
    return st;
}

// On its back, arms flung out, legs apart.
Stance lying() {
    Stance st;
    st.lean = 88.0f;
    st.lift = 0.17f;
    st.arm[0] = 35.0f;
    st.arm[1] = 30.0f;
    st.armOut[0] = 62.0f;
    st.armOut[1] = 70.0f;
    st.leg[0] = 4.0f;
    st.leg[1] = -6.0f;
    st.legOut[0] = 12.0f;
    st.legOut[1] = 16.0f;
    return st;
}

// Getting up: sits up pushing on its arms, draws its feet under it, stands.
Stance rising(float p) {
    Stance sit;
    sit.lean = 86.0f;
    sit.lift = 0.16f;
    sit.bend = 75.0f;
    sit.arm[0] = sit.arm[1] = -35.0f;
    sit.armOut[0] = sit.armOut[1] = 25.0f;
    sit.legOut[0] = sit.legOut[1] = 10.0f;
    Stance crouch;
    crouch.lean = 30.0f;
    crouch.bend = 40.0f;
    crouch.arm[0] = crouch.arm[1] = 30.0f;
    crouch.armOut[0] = crouch.armOut[1] = 10.0f;
    Stance stand;
    stand.bend = 12.0f;
    stand.arm[0] = stand.arm[1] = 20.0f;
    stand.armOut[0] = stand.armOut[1] = 8.0f;
    if (p < 0.4f) return Stance::mix(lying(), sit, smooth(p / 0.4f));
    if (p < 0.75f) return Stance::mix(sit, crouch, smooth((p - 0.4f) / 0.35f));
    return Stance::mix(crouch, stand, smooth((p - 0.75f) / 0.25f));
}

// Falls like a weight, bounces once off the ground.
Stance falling(const PoseState& s, const Stance& down) {
    const float t = clamp01(s.sinceChange / FigureMotion::FallSeconds);
    Stance st = Stance::mix(s.fromStance, down, t * t);
    constexpr float BounceSeconds = 0.35f;
    const float after = s.sinceChange - FigureMotion::FallSeconds;
    if (after >= 0.0f && after < BounceSeconds) {
        const float b = std::sin(Pi * after / BounceSeconds) * (1.0f - after / BounceSeconds);
        st.lift += 0.07f * b;
        st.lean -= 7.0f * b;
        st.armOut[0] += 12.0f * b;
        st.armOut[1] += 12.0f * b;
    }
    return st;
}

}  // namespace

float FigureMotion::runShare(const PoseState& s) {
    if (s.pose == "run") return 1.0f;
    return s.pose == "walk" ? smoothBetween(RunFromSpeed, RunAtSpeed, s.speed) : 0.0f;
}

float FigureMotion::cycleMetres(const PoseState& s) {
    const float leg = legOf(s);
    const float walking = WalkCycleLegs * leg * (1.0f + (ChaseCycleShare - 1.0f) * clamp01(s.hurry));
    return walking + (RunCycleLegs * leg - walking) * runShare(s);
}

Stance FigureMotion::held(const PoseState& s) {
    if (s.pose == "walk" || s.pose == "run") return gait(s);
    if (s.pose == "attack") return attack(s);
    if (s.pose == "down") return lying();
    return idle(s);
}

Stance FigureMotion::shown(const PoseState& s) {
    const Stance goal = held(s);
    if (s.pose == "down") return falling(s, goal);
    if (s.from == "down") {
        const float p = clamp01(s.sinceChange / RiseSeconds);
        // One that never reached the ground gets up from where it was.
        const Stance up = Stance::mix(s.fromStance, rising(p), smooth(p / 0.25f));
        return Stance::mix(up, goal, smoothBetween(0.75f, 1.0f, p));
    }
    return Stance::mix(s.fromStance, goal, smooth(s.sinceChange / BlendSeconds));
}

}  // namespace gh
