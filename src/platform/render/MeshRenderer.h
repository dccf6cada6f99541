#pragma once
// Draws one primitive shape, or a mesh given by code (a dented truck body), lit by the scene's sun.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/ModelPart.h"
#include "platform/render/SurfaceMaterial.h"

namespace gh {

class Mesh;

class MeshRenderer : public Component {
    GH_COMPONENT(MeshRenderer)
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 size{1.0f};  // of the shape, before the object's scale
    glm::vec4 colour{0.8f, 0.8f, 0.8f, 1.0f};
    SurfaceMaterial material = SurfaceMaterial::Plain;
    // Drawn instead of the shape when set; uploaded again whenever its revision changes.
    std::shared_ptr<Mesh> mesh;

    void reflect(Reflect& r) override {
        r.field("shape", shape);
        r.field("size", size);
        r.field("colour", colour);
        r.look("material", material);
    }
};

}  // namespace gh
