#pragma once
// Marks a static piece of the scene as ground agents walk on, or as an obstacle cut out of it.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace gh {

class NavBuildInput;

class NavMeshSurface : public Component {
    GH_COMPONENT(NavMeshSurface)
public:
    enum class Kind { Walkable = 0, Obstacle = 1 };
    // An obstacle is always cut as a box; a plane is walkable ground of size.x by size.z.
    enum class Shape { Box = 0, Plane = 1 };

    Kind kind = Kind::Walkable;
    Shape shape = Shape::Box;
    // Local to the object, like a collider's.
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    void addTo(NavBuildInput& input) const;
    void reflect(Reflect& r) override;
};

}  // namespace gh
