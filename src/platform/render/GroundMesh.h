#pragma once
// The ground's unit plane cut into cells with its occlusion in the vertices: fine cells where a
// prop's shade falls, two triangles a cell in the open, and the cells between fanned from their
// middle so no edge meets another's corner halfway (nothing shows through the seams).
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/mesh/Mesh.h"
#include "platform/render/GroundOcclusion.h"

namespace gh {

class GroundMesh {
public:
    // Cells about this many metres a side, each fine one cut two by two: the shade is soft, and a
    // software rasteriser pays for every triangle.
    static constexpr float CellMetres = 5.0f;
    static constexpr int Fine = 2;

    // model draws the unit plane (x, z from -0.5 to 0.5, facing +Y) as the ground.
    static std::shared_ptr<Mesh> bake(const glm::mat4& model, const std::vector<GroundOcclusion::Footprint>& footprints);
};

}  // namespace gh
