#pragma once
// Marks a static piece of the scene as ground agents walk on, or as an obstacle cut out of it.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace gh {

class Collider;
class NavBuildInput;

class NavMeshSurface : public Component {
    GH_COMPONENT(NavMeshSurface)
public:
    enum class Kind { Walkable = 0, Obstacle = 1 };
    // Collider: the shape of the object's collider (a box, a mesh, a plane; round ones by their
    // bounding box); with none, the box below. An obstacle is always cut as a box; a plane is
    // walkable ground of size.x by size.z. Objects on a RigidBody move, so they are left out.
    enum class Shape { Collider = 0, Box = 1, Plane = 2 };

    Kind kind = Kind::Walkable;
    Shape shape = Shape::Collider;
    // Local to the object. Also the extent of a plane collider, which has none of its own.
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    void addTo(NavBuildInput& input) const;
    void reflect(Reflect& r) override;

private:
    const Collider* staticCollider() const;
    void addCollider(const Collider& c, NavBuildInput& input) const;
    void addShape(Shape s, const glm::vec3& at, const glm::vec3& extent, NavBuildInput& input) const;
};

}  // namespace gh
