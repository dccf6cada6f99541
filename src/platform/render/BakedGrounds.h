#pragma once
// The grounds of the scene with their occlusion baked in, each made again only when the props
// standing on it change (a level loads, a layout is switched on), never while it is just driven.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/GpuMesh.h"

namespace gh {

class BakedGrounds {
public:
    // Each frame: the textured pieces that are not ground, then the grounds to draw.
    void beginFrame();
    void addScenery(const glm::mat4& model);
    // The ground drawn with this matrix (of the unit plane), baked against this frame's scenery.
    const GpuMesh& meshFor(const glm::mat4& model);
    // Forgets the grounds this frame did not draw.
    void endFrame();

private:
    struct Baked {
        uint64_t ground = 0, scenery = 0;
        std::unique_ptr<GpuMesh> gpu;
        bool used = false;
    };
    std::vector<glm::mat4> scenery_;
    uint64_t signature_ = 0;
    bool signed_ = false;  // signature_ is this frame's
    std::vector<Baked> baked_;
};

}  // namespace gh
