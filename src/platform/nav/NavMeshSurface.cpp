/*
 * Translates a marked scene object into triangles, planes, boxes or obstacles for the navmesh
 * input. A shape chosen by hand is used directly; otherwise the object's first usable collider
 * decides, and without one the marker's own box stands in. Walkable meshes keep their triangles,
 * while the other shapes are reduced to a centre and an extent. These end in one method that makes
 * the world matrix and lets the kind decide between ground and obstacle.
 */
#include "platform/nav/NavMeshSurface.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavBuildInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/mesh/Mesh.h"

namespace gh {

void NavMeshSurface::reflect(Reflect& r) {
    r.field("kind", kind);
    r.field("shape", shape);
    r.field("center", center);
    r.field("size", size);
}

void NavMeshSurface::addTo(NavBuildInput& input) const {
    // The input records where the object is now, so ground on a body that moves would stay behind
    // in the mesh.
    if (gameObject().getComponentInParent<RigidBody>()) {
        engine().log().warning("NavMeshSurface on a moving body left out of the navmesh: " + gameObject().name);
        return;
    }
    if (shape != Shape::Collider) return addShape(shape, center, size, input);
    if (const Collider* c = staticCollider()) return addCollider(*c, input);
    addShape(Shape::Box, center, size, input);
}

// A trigger is no ground to build on.
const Collider* NavMeshSurface::staticCollider() const {
    // The first match in component order wins; colliders that are disabled, triggers or view-only
    // are passed over.
    for (const auto& c : gameObject().components())
        if (auto* col = dynamic_cast<const Collider*>(c.get()); col && col->enabled() && !col->isTrigger && !col->viewOnly) return col;
    return nullptr;
}

namespace {

// The box a collider fills, local to its object: the shape itself for a box, the bounds otherwise.
void colliderBox(const Collider& c, glm::vec3& centre, glm::vec3& extent) {
    centre = c.center;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        extent = box->size;
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        extent = glm::vec3(2.0f * sphere->radius);
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        extent = glm::vec3(2.0f * capsule->radius);
        // `direction` is the index of the long axis. The height counts the round ends, so it is
        // never less than the diameter: radius 0.5 and height 2 along y give (1, 2, 1), but height
        // 0.6 gives (1, 1, 1).
        extent[capsule->direction] = std::max(capsule->height, extent.x);
    } else if (auto* mc = dynamic_cast<const MeshCollider*>(&c); mc && mc->mesh()) {
        // Mesh bounds need not be centred on the origin, so their centre is added to the
        // collider's own offset.
        centre += mc->mesh()->bounds().center();
        extent = mc->mesh()->bounds().size();
    } else if (mc) {
        // Primitives by name: box and plane sizes as they are, round ones diameter x height.
        extent = mc->primitive == "box" || mc->primitive == "plane" ? mc->size
                                                                    : glm::vec3(mc->size.x, mc->size.y, mc->size.x);
    }
}

}  // namespace

void NavMeshSurface::addCollider(const Collider& c, NavBuildInput& input) const {
    auto* mc = dynamic_cast<const MeshCollider*>(&c);
    // Only walkable ground keeps the real triangles. An obstacle mesh falls through to its
    // bounding box, since obstacles are cut as boxes.
    if (mc && mc->mesh() && kind == Kind::Walkable)
        return input.addMesh(mc->mesh()->vertices, mc->mesh()->indices,
                             glm::translate(transform().localToWorld(), c.center));
    // A plane collider is endless: the marker's size bounds it.
    if (dynamic_cast<const PlaneCollider*>(&c)) return addShape(Shape::Plane, c.center, size, input);
    // A plane made by a mesh collider has a size of its own, so the marker's is not used.
    if (mc && !mc->mesh() && mc->primitive == "plane") return addShape(Shape::Plane, c.center, mc->size, input);
    // `extent` starts as the marker's size and keeps it if colliderBox() does not know the
    // collider's type.
    glm::vec3 centre, extent = size;
    colliderBox(c, centre, extent);
    addShape(Shape::Box, centre, extent, input);
}

void NavMeshSurface::addShape(Shape s, const glm::vec3& at, const glm::vec3& extent, NavBuildInput& input) const {
    // Applied right to left: a unit cube is scaled, moved to `at`, then placed by the object. With
    // `at` (0, 1, 0) and extent (4, 2, 4), the corner (0.5, 0.5, 0.5) lands on (2, 2, 2) in the
    // object's space.
    const glm::mat4 toWorld = glm::scale(glm::translate(transform().localToWorld(), at), extent);
    // The kind is tested before the shape, so a plane marked as an obstacle is cut as a box too.
    if (kind == Kind::Obstacle) input.addObstacle(toWorld);
    else if (s == Shape::Plane) input.addPlane(toWorld);
    else input.addBox(toWorld);
}

}  // namespace gh
