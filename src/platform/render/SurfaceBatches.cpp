/*
 * Sorts pieces into two sets of instance batches for each material, grounds and the rest, and
 * draws a set with one tile bind for each material that has pieces in it. The calls go clear, add,
 * upload, then draw. One used flag covers both sets of a material and lets the loops pass over
 * materials to which nothing was added.
 */
#include "platform/render/SurfaceBatches.h"

#include "platform/render/ShaderProgram.h"
#include "platform/render/SurfaceTextures.h"
#include "platform/render/SurfaceTiles.h"

namespace gh {

void SurfaceBatches::clear() {
    for (int m = 0; m < SurfaceMaterialCount; ++m) {
        if (!used_[m]) continue;
        pieces_[m].clear();
        grounds_[m].clear();
        used_[m] = false;
    }
}

void SurfaceBatches::add(SurfaceMaterial material, const GpuMesh& mesh, const glm::mat4& model,
                         const glm::vec4& colour, bool ground) {
    const int m = int(material);
    // Plain, number 0, is turned away along with numbers outside the table, so its slots stay
    // empty and nothing is drawn here for it.
    if (m <= 0 || m >= SurfaceMaterialCount) return;
    (ground ? grounds_[m] : pieces_[m]).add(mesh, model, colour);
    used_[m] = true;
}

void SurfaceBatches::upload() {
    for (int m = 0; m < SurfaceMaterialCount; ++m) {
        if (!used_[m]) continue;
        pieces_[m].upload();
        grounds_[m].upload();
    }
}

int SurfaceBatches::drawGrounds(SurfaceTiles& tiles, int unit, int tilesAMetre) const {
    return drawEach(grounds_, tiles, unit, tilesAMetre);
}

int SurfaceBatches::drawPieces(SurfaceTiles& tiles, int unit, int tilesAMetre) const {
    return drawEach(pieces_, tiles, unit, tilesAMetre);
}

int SurfaceBatches::drawEach(const InstanceBatches (&batches)[SurfaceMaterialCount], SurfaceTiles& tiles, int unit,
                             int tilesAMetre) const {
    int draws = 0;
    for (int m = 0; m < SurfaceMaterialCount; ++m) {
        // The flag is shared by both sets: without the count, a material with grounds alone would
        // have its tile bound for no pieces.
        if (!used_[m] || batches[m].pieceCount() == 0) continue;
        tiles.bind(SurfaceMaterial(m), unit);
        // Tiles a metre, the inverse of the table: concrete's 4 metres give 0.25.
        ShaderProgram::set(tilesAMetre, 1.0f / SurfaceTextures::tileMetres(SurfaceMaterial(m)));
        draws += batches[m].draw();
    }
    return draws;
}

int SurfaceBatches::pieceCount() const {
    int n = 0;
    for (int m = 0; m < SurfaceMaterialCount; ++m)
        if (used_[m]) n += pieces_[m].pieceCount() + grounds_[m].pieceCount();
    return n;
}

}  // namespace gh
