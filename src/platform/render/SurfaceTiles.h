#pragma once
// Every surface material's tile as a texture of its own with its mipmaps. Plain 2D textures, not
// one array: a software rasteriser reads them faster, and a frame binds only what it draws.
#include "platform/render/SurfaceMaterial.h"

namespace gh {

class SurfaceTiles {
public:
    SurfaceTiles() = default;
    ~SurfaceTiles();
    SurfaceTiles(const SurfaceTiles&) = delete;
    SurfaceTiles& operator=(const SurfaceTiles&) = delete;

    // Makes the tiles and hands them to GL; the first call only.
    void upload();
    // Binds the material's tile to the unit, unless this frame bound it there already.
    void bind(SurfaceMaterial material, int unit);
    // Another pass may bind other textures before the next frame.
    void forgetBinding() { bound_ = -1; }

private:
    unsigned textures_[SurfaceMaterialCount] = {};
    int bound_ = -1;
};

}  // namespace gh
