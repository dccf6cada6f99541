#pragma once
// The mesh shader's material part: where a surface's texture is read (the texel's place by the
// part's own axes in metres, the plane the face looks along) and how it colours the part. Built in
// only for the textured variant of the mesh shader; the plain one keeps the part's colour.
#include <string>

#include <glm/vec2.hpp>

namespace gh {

class SurfaceShading {
public:
    // A surface's detail: none (the part's colour alone), in full (a ground), or fading out with
    // distance (any other piece).
    enum class Detail { None, Full, Fading };
    // The texture unit a surface's tile is bound to.
    static constexpr int TextureUnit = 3;
    // What attribute 7 reads where a mesh brings no occlusion of its own: none baked.
    static constexpr float NoOcclusion = -1.0f;
    // A piece's detail (not a ground's) fades out between these distances from the eye, and a piece
    // wholly beyond the last is drawn flat: a software rasteriser pays for every textured pixel,
    // and far off the detail hardly shows.
    static constexpr float DetailFades = 30.0f, DetailGone = 45.0f;
    // Put in front of a mesh shader's stage: `surfaceVertex(position, normal, model, world, light)`
    // and `surfaceLit(lit, distance)` do nothing or the material's work.
    static std::string vertexPart(bool textured);
    static std::string fragmentPart(Detail detail);
    // How far along its fade a piece's detail is at a distance: the line's x times the distance
    // plus its y, clamped to 0 and 1.
    static glm::vec2 detailLine();
};

}  // namespace gh
