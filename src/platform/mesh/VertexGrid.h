#pragma once
// Buckets of a fixed set of points (a mesh's rest vertices) on a regular grid, so that the points
// near a spot are found without a pass over all of them.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace gh {

class VertexGrid {
public:
    // From the points as they are now; build again whenever they change.
    void build(const std::vector<glm::vec3>& points);
    // Built from this very array, as far as its place and length tell.
    bool builtFor(const std::vector<glm::vec3>& points) const;
    // Every point within radius of p, and some a little further, in ascending index order.
    void near(glm::vec3 p, float radius, std::vector<uint32_t>& out);

private:
    const glm::vec3* points_ = nullptr;
    size_t count_ = 0;
    glm::vec3 origin_{0.0f};
    float cell_ = 1.0f;
    int dims_[3] = {1, 1, 1};
    // Points of cell c: members_[first_[c]] up to members_[first_[c + 1]], ascending.
    std::vector<uint32_t> first_;
    std::vector<uint32_t> members_;
    // One bit per point: cells overlap in no point, but marking sorts the answer for free.
    std::vector<uint64_t> marks_;
};

}  // namespace gh
