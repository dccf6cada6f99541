#pragma once
// Procedural meshes (box, cylinder, capsule, sphere, plane), centred on the origin, Y up,
// with normals and bounds computed.
#include <memory>

#include "platform/mesh/Mesh.h"

namespace gh {

class MeshPrimitives {
public:
    // Each face a grid of subdivisions x subdivisions quads, so dents have vertices to move.
    static std::shared_ptr<Mesh> box(const glm::vec3& size, int subdivisions = 1);
    // The box with its edges and corners rounded by radius (at most half the smallest side); the
    // same grid of vertices, so it dents like the box.
    static std::shared_ptr<Mesh> roundedBox(const glm::vec3& size, float radius, int subdivisions);
    // Along Y, capped.
    static std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 24);
    // Along Y; height is the whole length, caps included (at least 2 x radius).
    static std::shared_ptr<Mesh> capsule(float radius, float height, int segments = 16, int rings = 8);
    static std::shared_ptr<Mesh> sphere(float radius, int segments = 24, int rings = 12);
    // In the XZ plane, facing +Y.
    static std::shared_ptr<Mesh> plane(float width, float depth, int subdivisions = 1);
};

}  // namespace gh
