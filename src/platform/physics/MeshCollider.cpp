/*
 * Builds a Bullet triangle-mesh shape from the mesh set in code or, without one, from a generated
 * primitive. createShape() picks the mesh, checks it, bakes the scale into copies of its triangles
 * and builds a tree over them.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/mesh/MeshPrimitives.h"

namespace gh {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::reflect(Reflect& r) {
    Collider::reflect(r);
    r.field("primitive", primitive);
    r.field("size", size);
    r.field("detail", detail);
}

// An unrecognised name gives null, which createShape() turns into a warning and no shape. With
// detail 8 the cylinder is asked for 24, the sphere for 24 and 16, the capsule for 16 and 8.
std::shared_ptr<const Mesh> MeshCollider::primitiveMesh() const {
    const float radius = size.x * 0.5f;
    if (primitive == "box") return MeshPrimitives::box(size, detail);
    if (primitive == "plane") return MeshPrimitives::plane(size.x, size.z, detail);
    if (primitive == "cylinder") return MeshPrimitives::cylinder(radius, size.y, detail * 3);
    if (primitive == "sphere") return MeshPrimitives::sphere(radius, detail * 3, detail * 2);
    if (primitive == "capsule") return MeshPrimitives::capsule(radius, size.y, detail * 2, detail);
    return nullptr;
}

btCollisionShape* MeshCollider::createShape(const glm::vec3& scale) {
    std::shared_ptr<const Mesh> mesh = mesh_ ? mesh_ : primitiveMesh();
    const char* why = "no mesh and no known primitive";
    if (!mesh || !mesh->valid(&why) || mesh->triangleCount() == 0) {
        engine().log().warning(gameObject().name + ": MeshCollider has no usable mesh (" +
                               (mesh && mesh->triangleCount() == 0 ? "no triangles" : why) + ")");
        return nullptr;
    }
    // Held in a member because the Bullet shape keeps a pointer to these triangles, not a copy.
    triangles_ = std::make_unique<btTriangleMesh>(true, false);
    const auto& v = mesh->vertices;
    const auto& idx = mesh->indices;
    // An incomplete last triple is dropped: 7 indices give two triangles.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const glm::vec3 a = v[idx[t]] * scale, b = v[idx[t + 1]] * scale, c = v[idx[t + 2]] * scale;
        triangles_->addTriangle(btVector3(a.x, a.y, a.z), btVector3(b.x, b.y, b.z), btVector3(c.x, c.y, c.z), false);
    }
    return new btBvhTriangleMeshShape(triangles_.get(), true);
}

}  // namespace gh
