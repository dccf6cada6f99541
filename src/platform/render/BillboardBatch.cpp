/*
 * Appends each quad as two triangles, six vertices in a row, so the whole list can be drawn
 * without indices.
 */
#include "platform/render/BillboardBatch.h"

namespace gh {

void BillboardBatch::addQuad(const glm::vec3& c, const glm::vec3& right, const glm::vec3& up, glm::vec2 half,
                             const glm::vec4& colour, float round) {
    const glm::vec3 r = right * half.x, u = up * half.y;
    addCorners(c - r - u, c + r - u, c + r + u, c - r + u, colour, round);
}

void BillboardBatch::addCorners(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                                const glm::vec4& colour, float round) {
    const Vertex va{a, {-1, -1}, colour, round}, vb{b, {1, -1}, colour, round}, vc{c, {1, 1}, colour, round},
        vd{d, {-1, 1}, colour, round};
    // Both triangles share the diagonal from a to c, so corners given out of edge order would make
    // a folded shape.
    vertices_.insert(vertices_.end(), {va, vb, vc, va, vc, vd});
}

}  // namespace gh
