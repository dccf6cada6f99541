/*
 * Keeps one mesh in GL buffers and draws it once or many times over. An upload fills the vertex
 * and index buffers, and the vertex array remembers how attributes read them, so drawing only has
 * to bind that array. Occlusion sits in a separate buffer tied to the same array, which must
 * therefore exist first. Instance attributes are set at each instanced draw. All of it needs the
 * GL context current, the destructor included.
 */
#include "platform/render/GpuMesh.h"

#include "platform/render/Gl.h"

#include "platform/mesh/Mesh.h"

namespace gh {

GpuMesh::~GpuMesh() { release(); }

void GpuMesh::release() {
    if (occlusionVbo_) glDeleteBuffers(1, &occlusionVbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vao_ = vbo_ = ibo_ = occlusionVbo_ = 0;
    indexCount_ = 0;
}

void GpuMesh::upload(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals,
                     const std::vector<uint32_t>& indices) {
    // Kept between uploads: a body being repaired uploads again every frame.
    std::vector<float>& interleaved = scratch_;
    interleaved.clear();
    interleaved.reserve(positions.size() * 6);
    for (size_t i = 0; i < positions.size(); ++i) {
        // A vertex beyond the end of the normals gets one pointing straight up, so the two lists
        // may differ in length.
        const glm::vec3 n = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
        interleaved.insert(interleaved.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z});
    }
    // Only the first upload makes the names and describes the layout; later ones refill the same
    // buffers, and the vertex array's pointers stay valid.
    const bool fresh = vao_ == 0;
    if (fresh) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(interleaved.size() * sizeof(float)), interleaved.data(), GL_DYNAMIC_DRAW);
    // The index buffer's binding is stored in the vertex array, so this must come while that array
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
    if (fresh) {
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        // Each vertex takes 24 bytes: the position at byte 0, the normal at byte 12.
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    }
    glBindVertexArray(0);
    indexCount_ = int(indices.size());
}

void GpuMesh::upload(const Mesh& mesh) {
    upload(mesh.vertices, mesh.normals, mesh.indices);
    // One value per vertex is required, as a shorter buffer would be read past its end.
    if (!mesh.occlusion.empty() && mesh.occlusion.size() == mesh.vertices.size()) uploadOcclusion(mesh.occlusion);
}

// A buffer of its own beside the positions and normals: a mesh without one reads the attribute's
// constant value instead.
void GpuMesh::uploadOcclusion(const std::vector<float>& occlusion) {
    glBindVertexArray(vao_);
    if (!occlusionVbo_) glGenBuffers(1, &occlusionVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, occlusionVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(occlusion.size() * sizeof(float)), occlusion.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(OcclusionLocation);
    glVertexAttribPointer(OcclusionLocation, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    glBindVertexArray(0);
}

void GpuMesh::draw() const {
    if (!indexCount_) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::drawInstances(unsigned instanceBuffer, size_t offset, int count) const {
    if (!indexCount_ || count <= 0) return;
    glBindVertexArray(vao_);
    // glVertexAttribPointer captures the buffer bound here, so this bind has to precede the loop.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // ES 3.0 has no base instance: each draw points the attributes at its own copies.
    static_assert(sizeof(MeshInstance) == 5 * sizeof(glm::vec4), "the matrix's columns, then the colour");
    constexpr GLsizei stride = sizeof(MeshInstance);
    for (GLuint column = 0; column < 5; ++column) {
        const GLuint location = 2 + column;
        glEnableVertexAttribArray(location);
        // Column 4, the colour, goes to location 6 and starts 64 bytes after offset.
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset + column * sizeof(glm::vec4)));
        // A divisor of 1 moves the attribute on once per copy instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace gh
