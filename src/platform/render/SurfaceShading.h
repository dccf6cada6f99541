#pragma once
// The mesh shader's material part: where a surface's texture is read (the texel's place by the
// part's own axes in metres, the plane the face looks along) and how it colours the part. Built in
// only for the textured variant of the mesh shader; the plain one keeps the part's colour.
#include <string>

namespace gh {

class SurfaceShading {
public:
    // The texture unit a surface's tile is bound to.
    static constexpr int TextureUnit = 3;
    // What attribute 7 reads where a mesh brings no occlusion of its own: none baked.
    static constexpr float NoOcclusion = -1.0f;
    // Put in front of a mesh shader's stage: `surfaceVertex(position, normal, model, world, light)`
    // and `surfaceLit(lit)` do nothing or the material's work.
    static std::string vertexPart(bool textured);
    static std::string fragmentPart(bool textured);
};

}  // namespace gh
