#pragma once
// Where each part of a model sits for a pose ("walk", "attack", "down", "run", "idle") at a
// moment of it, and how a wheel spins and steers. Pure maths, so it is tested without a GPU.
#include <glm/mat4x4.hpp>
#include <string>

#include "platform/render/ModelPart.h"

namespace gh {

struct PoseState {
    std::string pose = "idle";
    float time = 0.0f;         // seconds in the pose's cycle
    float sinceChange = 10.0f; // seconds since the pose began, for easing into it
    float wheelSpin = 0.0f;    // radians the wheels have turned
    float steerDegrees = 0.0f; // positive turns to the right
};

class ModelPose {
public:
    // The whole model's own motion (lying down, leaning into a run), in model space.
    static glm::mat4 root(const PoseState& state);
    // A part's matrix in model space, the unit primitive scaled to the part's size included.
    static glm::mat4 part(const ModelPart& part, const PoseState& state);
    // The swing of a limb or the lean of a body for the pose, in degrees about local X.
    static float swingDegrees(PartRole role, const PoseState& state);
};

}  // namespace gh
