#pragma once
// Where each part of a model sits: a figure's parts by its stance (the whole body, the upper
// body at the hips, each limb from its top end), a wheel by its spin, steering and spring, a
// suspension arm between the frame and its wheel. Pure maths, so it is tested without a GPU.
#include <glm/mat4x4.hpp>

#include "platform/render/ModelPart.h"
#include "platform/render/PoseState.h"

namespace gh {

class ModelPose {
public:
    // The whole figure's own motion (lying down, leaning into a run), in model space.
    static glm::mat4 root(const PoseState& state);
    // A part's matrix in model space, the unit primitive scaled to the part's size included.
    static glm::mat4 part(const ModelPart& part, const PoseState& state);
    // How far the spring of the wheel nearest (x, z) has lifted it; 0 with no wheels known.
    static float wheelRise(const PoseState& state, float x, float z);
};

}  // namespace gh
