/*
 * Sorts points into cubic cells by counting, then answers near by walking the cells that the
 * search box overlaps. build must come first and sets all the tables; near measures no distances,
 * so a caller who needs an exact radius must test the results. near uses marks_ as scratch and
 * leaves it zeroed, so calls on one grid must not overlap in time.
 */
#include "platform/mesh/VertexGrid.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace gh {

namespace {
// About this many points to a cell on average: few enough to skip most, cells few enough to walk.
constexpr float PointsPerCell = 4.0f;
constexpr int MaxCellsPerAxis = 256;
}  // namespace

void VertexGrid::build(const std::vector<glm::vec3>& points) {
    points_ = points.data();
    count_ = points.size();
    glm::vec3 lo(0.0f), hi(0.0f);
    // Starts from a real point, so the box does not stretch to the world origin.
    if (!points.empty()) lo = hi = points.front();
    for (const glm::vec3& q : points) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    origin_ = lo;
    const glm::vec3 size = hi - lo;
    const float longest = std::max({size.x, size.y, size.z});
    // Cubic cells: the volume shared out so that each holds a few points.
    const float volume = std::max(size.x, longest * 1e-3f) * std::max(size.y, longest * 1e-3f) *
                         std::max(size.z, longest * 1e-3f);
    const float cells = std::max(1.0f, float(count_) / PointsPerCell);
    // 4000 points in a cube of side 10 make 1000 cells of side 1. The thin axes were given a
    // minimum thickness, so a flat set still has a volume; points all in one place get a cell of
    // 1.
    cell_ = longest > 0.0f ? std::max(std::cbrt(volume / cells), longest / float(MaxCellsPerAxis)) : 1.0f;
    size_t total = 1;
    for (int a = 0; a < 3; ++a) {
        // The extra cell takes points on the far face: size 10 with cell 1 gives 11.
        dims_[a] = std::clamp(int(size[a] / cell_) + 1, 1, MaxCellsPerAxis);
        total *= size_t(dims_[a]);
    }
    auto cellOf = [&](const glm::vec3& q) {
        size_t c = 0;
        // x varies fastest, then y, then z; near relies on this order to read a row of cells as
        // one run.
        for (int a = 2; a >= 0; --a)
            c = c * size_t(dims_[a]) + size_t(std::clamp(int((q[a] - origin_[a]) / cell_), 0, dims_[a] - 1));
        return c;
    };
    first_.assign(total + 1, 0);
    // Counts go one place up so that the running sum yields starts: cells holding 2, 0 and 3
    // points give 0, 2, 2, 5.
    for (const glm::vec3& q : points) ++first_[cellOf(q) + 1];
    for (size_t c = 0; c < total; ++c) first_[c + 1] += first_[c];
    members_.assign(count_, 0);
    std::vector<uint32_t> fill(first_.begin(), first_.end() - 1);
    for (size_t i = 0; i < count_; ++i) members_[fill[cellOf(points[i])]++] = uint32_t(i);
    marks_.assign((count_ + 63) / 64, 0);
}

bool VertexGrid::builtFor(const std::vector<glm::vec3>& points) const {
    // Points moved in place go unnoticed. The last test tells a grid built from no points from one
    // never built.
    return points_ == points.data() && count_ == points.size() && !first_.empty();
}

void VertexGrid::near(glm::vec3 p, float radius, std::vector<uint32_t>& out) {
    out.clear();
    // Written as a negation so that a NaN radius is turned away too.
    if (count_ == 0 || !(radius >= 0.0f)) return;
    int lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        const float from = std::floor((p[a] - radius - origin_[a]) / cell_);
        const float to = std::floor((p[a] + radius - origin_[a]) / cell_);
        if (to < 0.0f || from > float(dims_[a] - 1)) return;  // wholly outside: no point is near
        lo[a] = int(std::max(from, 0.0f));
        hi[a] = int(std::min(to, float(dims_[a] - 1)));
    }
    size_t firstWord = marks_.size(), lastWord = 0;
    for (int z = lo[2]; z <= hi[2]; ++z)
        for (int y = lo[1]; y <= hi[1]; ++y) {
            const size_t row = (size_t(z) * size_t(dims_[1]) + size_t(y)) * size_t(dims_[0]);
            for (uint32_t k = first_[row + size_t(lo[0])]; k < first_[row + size_t(hi[0]) + 1]; ++k) {
                const uint32_t i = members_[k];
                marks_[i >> 6] |= uint64_t(1) << (i & 63);
                firstWord = std::min<size_t>(firstWord, i >> 6);
                lastWord = std::max<size_t>(lastWord, i >> 6);
            }
        }
    // With nothing marked, firstWord is past the end and the loop does not run. Index 70 is bit 6
    // of word 1 and comes back as 64 + 6.
    for (size_t w = firstWord; w <= lastWord && w < marks_.size(); ++w) {
        for (uint64_t bits = marks_[w]; bits; bits &= bits - 1)
            out.push_back(uint32_t(w * 64 + size_t(__builtin_ctzll(bits))));
        marks_[w] = 0;
    }
}

}  // namespace gh
