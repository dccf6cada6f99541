#pragma once
// The pieces with a material, gathered by it: each material's tile is bound once and its pieces
// drawn by mesh, a material's grounds before its other pieces.
#include "platform/render/InstanceBatches.h"
#include "platform/render/SurfaceMaterial.h"

namespace gh {

class SurfaceTiles;

class SurfaceBatches {
public:
    void clear();
    void add(SurfaceMaterial material, const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour,
             bool ground);
    void upload();
    // With the textured program in use: each material's tile bound to the unit and its metres a tile
    // set, then its pieces drawn. Returns the draw calls.
    int draw(SurfaceTiles& tiles, int unit, int tilesAMetre) const;
    int pieceCount() const;

private:
    InstanceBatches pieces_[SurfaceMaterialCount], grounds_[SurfaceMaterialCount];
    bool used_[SurfaceMaterialCount] = {};
};

}  // namespace gh
