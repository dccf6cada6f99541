#pragma once
// How a figure stands at one moment: the whole body's lean, lift and sway, the turn and fold of
// its upper body at the hips, and each limb's swing. A pose makes one; a change of pose blends
// two, so every move starts from where the figure was.
namespace gh {

struct Stance {
    float lean = 0.0f;   // degrees the whole figure tips back about its feet (falling, lying)
    float lift = 0.0f;   // metres it rises; negative sinks (the hips drop between steps)
    float shift = 0.0f;  // metres it moves back; negative lunges forward
    float roll = 0.0f;   // degrees it sways towards its left side (about its forward axis)
    float twist = 0.0f;  // degrees the upper body turns left about the hips
    float bend = 0.0f;   // degrees the upper body folds forward at the hips (a hunch, a lunge)
    float arm[2] = {0.0f, 0.0f};     // left, right: swing forward, degrees
    float armOut[2] = {0.0f, 0.0f};  // away from the body, degrees
    float leg[2] = {0.0f, 0.0f};
    float legOut[2] = {0.0f, 0.0f};

    // a at t = 0, b at t = 1.
    static Stance mix(const Stance& a, const Stance& b, float t);
};

}  // namespace gh
