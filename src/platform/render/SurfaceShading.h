#pragma once
// The mesh shader's material part: where a surface's texture is read (a ground's along its plane, a
// piece's by its own axes in metres and the plane the face looks along) and how it colours the
// part. Built in only for the textured variants of the mesh shader; the plain one keeps the part's
// colour.
#include <string>

#include <glm/vec2.hpp>

namespace gh {

class SurfaceShading {
public:
    // A surface's detail: none (the part's colour alone), a baked ground's (in full, shaded by the
    // occlusion in its vertices), or any other piece's (fading out with distance).
    enum class Detail { None, Ground, Piece };
    // A piece's detail (not a ground's) fades out between these distances from the eye, and a piece
    // wholly beyond the last is drawn flat: a software rasteriser pays for every textured pixel,
    // and far off the detail hardly shows.
    static constexpr float DetailFades = 30.0f, DetailGone = 45.0f;
    // Put in front of a mesh shader's stage: `surfaceVertex(position, normal, model, world, light)`
    // and `surfaceLit(lit, distance)` do nothing or the material's work.
    static std::string vertexPart(Detail detail);
    static std::string fragmentPart(Detail detail);
    // How far along its fade a piece's detail is at a distance: the line's x times the distance
    // plus its y, clamped to 0 and 1.
    static glm::vec2 detailLine();
};

}  // namespace gh
