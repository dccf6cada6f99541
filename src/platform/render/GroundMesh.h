#pragma once
// The ground's unit plane cut into square cells with its occlusion in the vertices: fine cells
// where a prop's shade falls, cells doubling in size away from it up to the largest in the open,
// and every cell with a smaller neighbour fanned from its middle through the points on its sides,
// so no edge meets another's corner halfway (nothing shows through the seams).
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/mesh/Mesh.h"
#include "platform/render/GroundOcclusion.h"

namespace gh {

class GroundMesh {
public:
    // The finest cells are about this many metres a side, so the shade is soft; the largest are
    // 2^Levels of them a side (20 m), as a software rasteriser pays for every triangle.
    static constexpr float FineMetres = 2.5f;
    static constexpr int Levels = 3;

    // model draws the unit plane (x, z from -0.5 to 0.5, facing +Y) as the ground.
    static std::shared_ptr<Mesh> bake(const glm::mat4& model, const std::vector<GroundOcclusion::Footprint>& footprints);
};

}  // namespace gh
