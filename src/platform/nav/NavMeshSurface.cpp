#include "platform/nav/NavMeshSurface.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavBuildInput.h"

namespace gh {

void NavMeshSurface::reflect(Reflect& r) {
    r.field("kind", kind);
    r.field("shape", shape);
    r.field("center", center);
    r.field("size", size);
}

void NavMeshSurface::addTo(NavBuildInput& input) const {
    const glm::mat4 toWorld =
        glm::scale(glm::translate(transform().localToWorld(), center), size);
    if (kind == Kind::Obstacle) input.addObstacle(toWorld);
    else if (shape == Shape::Plane) input.addPlane(toWorld);
    else input.addBox(toWorld);
}

}  // namespace gh
