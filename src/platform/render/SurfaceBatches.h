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
    // With a textured program in use: each material's tile bound to the unit and its metres a tile
    // set, then its grounds drawn, or its other pieces. Return the draw calls.
    int drawGrounds(SurfaceTiles& tiles, int unit, int tilesAMetre) const;
    int drawPieces(SurfaceTiles& tiles, int unit, int tilesAMetre) const;
    int pieceCount() const;

private:
    int drawEach(const InstanceBatches (&batches)[SurfaceMaterialCount], SurfaceTiles& tiles, int unit,
                 int tilesAMetre) const;
    InstanceBatches pieces_[SurfaceMaterialCount], grounds_[SurfaceMaterialCount];
    bool used_[SurfaceMaterialCount] = {};
};

}  // namespace gh
