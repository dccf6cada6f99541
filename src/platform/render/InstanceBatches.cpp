/*
 * Groups a frame's pieces by mesh and winding, then packs them into one vertex buffer for
 * instanced draws. The order is clear, add, upload, draw: upload lays the batches end to end and
 * draw walks them the same way to find their offsets, so an add between the two would shift them.
 * Meshes are held by pointer and must outlive the draw.
 */
#include "platform/render/InstanceBatches.h"

#include "platform/render/Gl.h"

#include <glm/matrix.hpp>

namespace gh {

InstanceBatches::~InstanceBatches() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void InstanceBatches::clear() {
    for (size_t i = 0; i < used_; ++i) batches_[i].instances.clear();
    used_ = 0;
    pieces_ = 0;
}

void InstanceBatches::add(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour) {
    if (mesh.empty()) return;
    // Negative only when an odd number of axes is flipped: scale (-1, 1, 1) gives -1, while (-1,
    // -1, 1) gives 1 and keeps its winding.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
    // A frame holds a few dozen meshes at most: a scan costs less than a map that allocates.
    size_t i = 0;
    while (i < used_ && (batches_[i].mesh != &mesh || batches_[i].mirrored != mirrored)) ++i;
    if (i == used_) {
        if (used_ == batches_.size()) batches_.emplace_back();
        batches_[i].mesh = &mesh;
        batches_[i].mirrored = mirrored;
        ++used_;
    }
    batches_[i].instances.push_back({model, colour});
    ++pieces_;
}

void InstanceBatches::upload() {
    if (used_ == 0) return;
    staging_.clear();
    for (size_t i = 0; i < used_; ++i)
        staging_.insert(staging_.end(), batches_[i].instances.begin(), batches_[i].instances.end());
    if (!buffer_) glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const size_t bytes = staging_.size() * sizeof(MeshInstance);
    // Grown, never shrunk; the old contents are given up each frame so the driver need not wait.
    if (bytes > capacity_) capacity_ = bytes;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), staging_.data());
}

int InstanceBatches::draw() const {
    size_t first = 0;
    for (size_t i = 0; i < used_; ++i) {
        const Batch& b = batches_[i];
        glFrontFace(b.mirrored ? GL_CW : GL_CCW);
        b.mesh->drawInstances(buffer_, first * sizeof(MeshInstance), int(b.instances.size()));
        // Batches of 3 and 5 copies start at instances 0 and 3, and the next at 8.
        first += b.instances.size();
    }
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    return int(used_);
}

}  // namespace gh
