#pragma once
// What a model's posing keeps between drawings: the pose shown and its time, the ground the
// figure has covered, the wheels' turn and their springs' travel.
#include <array>
#include <string>

#include "platform/render/Stance.h"

namespace gh {

// A wheel of the thing a model is drawn on: where it sits across (x) and along (z) the model and
// how far its spring has lifted it above where the model's parts put it.
struct WheelTravel {
    float x = 0.0f;
    float z = 0.0f;
    float rise = 0.0f;
};

struct PoseState {
    static constexpr int MaxWheels = 8;

    std::string pose = "idle";
    float time = 0.0f;          // seconds in the pose's cycle
    float sinceChange = 10.0f;  // seconds since the pose began, for blending into it
    std::string from;           // the pose before this one
    Stance fromStance;          // the figure as it stood when the pose changed
    float stride = 0.0f;        // gait cycles walked, advanced by the ground covered
    float speed = 0.0f;         // metres a second over the ground, smoothed
    float hurry = 0.0f;         // 0..1, towards 1 while the figure chases
    float seed = 0.0f;          // 0..1, this figure's own: where its gait starts, which leg drags
    float legLength = 0.0f;     // metres, from the leg parts; 0 for a model without legs
    float hipHeight = 0.0f;     // where the legs hang from, and the upper body turns and folds
    float footing = 0.0f;       // metres the figure stands above its object (negative: below)
    Stance stance;              // the figure as drawn now

    float wheelSpin = 0.0f;     // radians the wheels have turned
    float steerDegrees = 0.0f;  // positive turns to the right
    std::array<WheelTravel, MaxWheels> wheels{};
    int wheelCount = 0;
};

}  // namespace gh
