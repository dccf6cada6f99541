#pragma once
// What a navmesh is built from: walkable triangles in world space and boxes cut out of them.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <cstdint>
#include <vector>

namespace gh {

class NavBuildInput {
public:
    // One triangle, wound so its face points along `outward` (up for ground).
    void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward);
    // The unit cube [-0.5, 0.5]^3 placed by `toWorld`; its upward faces become walkable.
    void addBox(const glm::mat4& toWorld);
    // The unit square [-0.5, 0.5] in local XZ placed by `toWorld`, facing local +Y.
    void addPlane(const glm::mat4& toWorld);
    // Triangles of a mesh (counter-clockwise from outside) placed by `toWorld`.
    void addMesh(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& indices,
                 const glm::mat4& toWorld);
    // A unit cube placed by `toWorld` whose footprint is cut out of the walkable area.
    void addObstacle(const glm::mat4& toWorld) { obstacles_.push_back(toWorld); }

    bool hasWalkable() const { return !indices_.empty(); }
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<glm::mat4>& obstacles() const { return obstacles_; }
    bool operator==(const NavBuildInput&) const = default;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<int> indices_;
    std::vector<glm::mat4> obstacles_;
};

}  // namespace gh
