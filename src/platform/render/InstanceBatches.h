#pragma once
// A frame's pieces gathered by mesh: every copy of one mesh goes to the GPU in one instanced draw,
// each copy with its own world matrix and colour.
#include <vector>

#include "platform/render/GpuMesh.h"

namespace gh {

class InstanceBatches {
public:
    InstanceBatches() = default;
    InstanceBatches(const InstanceBatches&) = delete;
    InstanceBatches& operator=(const InstanceBatches&) = delete;
    ~InstanceBatches();

    void clear();
    void add(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour);
    // Sends every copy to the GPU at once; the draws after it read them.
    void upload();
    // Draws each mesh's copies in one call, in the order the meshes first came, with the program in
    // use; returns the number of draw calls.
    int draw() const;
    int pieceCount() const { return pieces_; }

private:
    // Mirrored copies (a negative scale) turn their triangles round, so they are drawn apart.
    struct Batch {
        const GpuMesh* mesh = nullptr;
        bool mirrored = false;
        std::vector<MeshInstance> instances;
    };
    std::vector<Batch> batches_;
    size_t used_ = 0;  // batches_ beyond this are kept only for their storage
    std::vector<MeshInstance> staging_;
    unsigned buffer_ = 0;
    size_t capacity_ = 0;
    int pieces_ = 0;
};

}  // namespace gh
