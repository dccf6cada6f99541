#pragma once
// Vertex and index buffers of one mesh on the GPU, ready to draw with the lit shader.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace gh {

class Mesh;

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Positions and normals side by side (attribute 0 and 1), triangles by index.
    void upload(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
                const std::vector<uint32_t>& indices);
    void upload(const Mesh& mesh);
    void draw() const;
    bool empty() const { return indexCount_ == 0; }

private:
    void release();
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    int indexCount_ = 0;
    std::vector<float> scratch_;
};

}  // namespace gh
