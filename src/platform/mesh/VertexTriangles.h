#pragma once
// Which triangles each vertex of a mesh belongs to: after a few vertices have moved, only the
// normals around them are worked out again, to the bit what Mesh::recomputeNormals gives.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace gh {

class Mesh;

class VertexTriangles {
public:
    // From the mesh's triangles; build again whenever they change.
    void build(const Mesh& mesh);
    // Built for this mesh, as far as its vertex and index counts tell.
    bool builtFor(const Mesh& mesh) const;
    // The normals of the moved vertices and of every vertex sharing a triangle with one. With
    // onlyTheseMoved, nothing else in the mesh changed since the last call, so the faces kept from
    // it still hold away from the moved vertices.
    void recomputeNormalsAround(Mesh& mesh, const std::vector<uint32_t>& moved, bool onlyTheseMoved = false);

private:
    void touch(uint32_t vertex);
    void computeFace(const Mesh& mesh, uint32_t triangle);

    const Mesh* mesh_ = nullptr;
    size_t vertexCount_ = 0;
    size_t indexCount_ = 0;
    // Triangles of vertex v: triangles_[first_[v]] up to triangles_[first_[v + 1]], in mesh order.
    std::vector<uint32_t> first_;
    std::vector<uint32_t> triangles_;
    // Every triangle's face (twice its area along its normal), current after an update.
    bool facesKept_ = false;
    std::vector<glm::vec3> faces_;
    // Scratch of one update, marked with its stamp so nothing needs clearing.
    uint32_t stamp_ = 0;
    std::vector<uint32_t> vertexStamp_;
    std::vector<uint32_t> touched_;
    std::vector<uint32_t> faceStamp_;
};

}  // namespace gh
