#pragma once
// The tiles of the surface materials, made by code at start-up. A texel's colour is detail about
// mid-grey that the part's own colour is multiplied by (twice the texel, so the colour the data
// gives stays the surface's average); its alpha is paint, drawn in the texel's colour instead.
#include "platform/render/PngFile.h"
#include "platform/render/SurfaceMaterial.h"

namespace gh {

class SurfaceTextures {
public:
    static constexpr int Size = 256;
    // One tile, square, rows top to bottom; a plain or unknown material is flat mid-grey.
    static RgbaImage make(SurfaceMaterial material, int size = Size);
    // How many metres of the world one tile covers.
    static float tileMetres(SurfaceMaterial material);
};

}  // namespace gh
