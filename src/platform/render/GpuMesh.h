#pragma once
// Vertex and index buffers of one mesh on the GPU, ready to draw with the lit shader.
#include <cstdint>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace gh {

class Mesh;

// What each drawn copy of a mesh brings of its own: attributes 2-5 (the matrix's columns) and 6.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 colour;
};

class GpuMesh {
public:
    // The attribute a mesh's baked occlusion goes to, after the instances' 2 to 6.
    static constexpr unsigned OcclusionLocation = 7;
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Positions and normals side by side (attribute 0 and 1), triangles by index.
    void upload(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
                const std::vector<uint32_t>& indices);
    // With the mesh's occlusion, when it has one for every vertex, as attribute OcclusionLocation.
    void upload(const Mesh& mesh);
    void draw() const;
    // Draws count copies, reading each one's MeshInstance from the buffer from offset bytes on.
    void drawInstances(unsigned instanceBuffer, size_t offset, int count) const;
    bool empty() const { return indexCount_ == 0; }

private:
    void release();
    void uploadOcclusion(const std::vector<float>& occlusion);
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, occlusionVbo_ = 0;
    int indexCount_ = 0;
    std::vector<float> scratch_;
};

}  // namespace gh
