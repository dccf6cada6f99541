#pragma once
// A triangle mesh as plain data, shared by physics shapes, body denting and the renderer.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace gh {

class Mesh {
public:
    struct Bounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        glm::vec3 center() const { return (min + max) * 0.5f; }
        glm::vec3 size() const { return max - min; }
    };

    // Local-space data; indices are triangles (three per face, counter-clockwise from outside).
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;  // may be empty
    std::vector<float> occlusion;  // how much sky each vertex sees, 0 to 1; may be empty (all of it)
    std::vector<uint32_t> indices;

    size_t triangleCount() const { return indices.size() / 3; }
    const Bounds& bounds() const { return bounds_; }

    // Area-weighted smooth normals from the triangles; vertices on no triangle get +Y.
    void recomputeNormals();
    void recomputeBounds();
    // Widens the bounds to take in these vertices: enough after moves that left every old extreme be.
    void growBounds(const std::vector<uint32_t>& moved);
    // True when the vertex sits on the bounds' edge, so moving it could shrink them.
    bool onBounds(const glm::vec3& v) const;
    // Bumped whenever the data changes through this class, so a renderer knows to upload again.
    uint64_t revision() const { return revision_; }
    void markChanged() { ++revision_; }
    // False (with the reason) for indices past the vertices or arrays of different lengths.
    bool valid(const char** reason = nullptr) const;

private:
    Bounds bounds_;
    uint64_t revision_ = 0;
};

}  // namespace gh
