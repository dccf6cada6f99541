#pragma once
// A dentable part of a vehicle's body: its mesh (local space of the part) and undamaged vertices.
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/mesh/Mesh.h"

namespace gh {

class GameObject;

struct BodyMesh {
    std::shared_ptr<Mesh> mesh;
    Ref<GameObject> part;  // its transform turns world points into the mesh's space
    std::vector<glm::vec3> restVertices;
};

}  // namespace gh
