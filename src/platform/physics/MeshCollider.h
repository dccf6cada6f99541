#pragma once
// A static triangle-mesh collider: the mesh given in code, or a primitive named in scene data
// ("box", "plane", "cylinder", "sphere", "capsule" with size and detail).
#include <memory>
#include <string>

#include "platform/physics/Collider.h"

class btTriangleMesh;

namespace gh {

class Mesh;

class MeshCollider : public Collider {
    GH_COMPONENT(MeshCollider)
public:
    std::string primitive;   // used when no mesh was set
    glm::vec3 size{1.0f};    // box: size; plane: width, _, depth; round shapes: diameter, height, _
    int detail = 8;

    MeshCollider();
    ~MeshCollider() override;
    void reflect(Reflect& r) override;
    // Takes effect when the collider next enters the world (or on refreshShape()).
    void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }

    btCollisionShape* createShape(const glm::vec3& scale) override;
    bool staticOnly() const override { return true; }

private:
    std::shared_ptr<const Mesh> primitiveMesh() const;

    std::shared_ptr<const Mesh> mesh_;
    std::unique_ptr<btTriangleMesh> triangles_;
};

}  // namespace gh
