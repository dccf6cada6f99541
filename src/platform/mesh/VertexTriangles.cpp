/*
 * Keeps a list of triangles per vertex and a face vector per triangle, so that moving a few
 * vertices costs work only around them. recomputeNormalsAround first renews the faces at the moved
 * vertices, collecting every corner it meets, then sums the faces of each collected vertex. It
 * builds the lists itself when the mesh or its counts differ, but new indices in equal number need
 * a call to build.
 */
#include "platform/mesh/VertexTriangles.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/mesh/Mesh.h"

namespace gh {

void VertexTriangles::build(const Mesh& mesh) {
    mesh_ = &mesh;
    vertexCount_ = mesh.vertices.size();
    indexCount_ = mesh.indices.size();
    const size_t n = vertexCount_;
    // Indices left over after the last whole triangle are ignored: 7 indices make 2 triangles.
    const size_t triangleCount = indexCount_ / 3;
    first_.assign(n + 1, 0);
    for (size_t k = 0; k < triangleCount * 3; ++k)
        if (mesh.indices[k] < n) ++first_[mesh.indices[k] + 1];
    for (size_t v = 0; v < n; ++v) first_[v + 1] += first_[v];
    triangles_.assign(first_[n], 0);
    std::vector<uint32_t> fill(first_.begin(), first_.end() - 1);
    // Triangle by triangle, corner by corner: each vertex's list is in the order recomputeNormals adds.
    for (size_t t = 0; t < triangleCount; ++t) {
        const uint32_t a = mesh.indices[t * 3], b = mesh.indices[t * 3 + 1], c = mesh.indices[t * 3 + 2];
        if (a >= n || b >= n || c >= n) continue;
        for (uint32_t v : {a, b, c}) triangles_[fill[v]++] = uint32_t(t);
    }
    vertexStamp_.assign(n, 0);
    faceStamp_.assign(triangleCount, 0);
    faces_.assign(triangleCount, glm::vec3(0.0f));
    touched_.clear();
    // touch adds a vertex once per update at most, so the list never outgrows this.
    touched_.reserve(n);
    stamp_ = 0;
    // Forces the next update to compute all the faces, whatever its caller says about what moved.
    facesKept_ = false;
}

bool VertexTriangles::builtFor(const Mesh& mesh) const {
    return mesh_ == &mesh && vertexCount_ == mesh.vertices.size() && indexCount_ == mesh.indices.size();
}

void VertexTriangles::touch(uint32_t vertex) {
    if (vertexStamp_[vertex] == stamp_) return;
    vertexStamp_[vertex] = stamp_;
    touched_.push_back(vertex);
}

void VertexTriangles::computeFace(const Mesh& mesh, uint32_t triangle) {
    const auto& v = mesh.vertices;
    const uint32_t* i = &mesh.indices[size_t(triangle) * 3];
    // Left unnormalized so that larger triangles weigh more in the sum: legs of 1 and 2 at a right
    // angle give length 2.
    faces_[triangle] = glm::cross(v[i[1]] - v[i[0]], v[i[2]] - v[i[0]]);
}

void VertexTriangles::recomputeNormalsAround(Mesh& mesh, const std::vector<uint32_t>& moved, bool onlyTheseMoved) {
    if (!builtFor(mesh)) build(mesh);
    // Without a normal for each vertex there is nothing to patch, so all are made anew.
    if (mesh.normals.size() != mesh.vertices.size()) {
        mesh.recomputeNormals();
        facesKept_ = false;
        return;
    }
    if (!onlyTheseMoved || !facesKept_) {
        // Triangles with a corner past the end belong to no vertex and stay unread.
        for (uint32_t t = 0; t < uint32_t(faces_.size()); ++t) {
            const uint32_t* i = &mesh.indices[size_t(t) * 3];
            if (i[0] < vertexCount_ && i[1] < vertexCount_ && i[2] < vertexCount_) computeFace(mesh, t);
        }
        facesKept_ = true;
    }
    // A new number makes all earlier marks stale at once.
    if (++stamp_ == 0) {
        // The stamp came round: old marks could pass for new ones.
        std::fill(vertexStamp_.begin(), vertexStamp_.end(), 0);
        std::fill(faceStamp_.begin(), faceStamp_.end(), 0);
        stamp_ = 1;
    }
    // Each triangle with a moved corner once: its face is new, and so are its corners' normals.
    touched_.clear();
    for (uint32_t m : moved) {
        if (m >= vertexCount_) continue;
        // Also catches a vertex in no triangle; repeats in moved do nothing.
        touch(m);
        for (uint32_t k = first_[m]; k < first_[m + 1]; ++k) {
            const uint32_t t = triangles_[k];
            if (faceStamp_[t] == stamp_) continue;
            faceStamp_[t] = stamp_;
            computeFace(mesh, t);
            for (int corner = 0; corner < 3; ++corner) touch(mesh.indices[size_t(t) * 3 + size_t(corner)]);
        }
    }
    // Runs only after all faces are renewed. In a quad of triangles 0 1 2 and 1 3 2, moving vertex
    // 0 renews one face, yet vertices 1 and 2 also add the kept face of the other.
    for (uint32_t v : touched_) {
        glm::vec3 sum(0.0f);
        for (uint32_t k = first_[v]; k < first_[v + 1]; ++k) sum += faces_[triangles_[k]];
        const float len = glm::length(sum);
        // Faces that cancel out or have no area give no direction, so up stands in.
        mesh.normals[v] = len > 1e-12f ? sum / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    mesh.markChanged();
}

}  // namespace gh
