/*
 * Derives normals and bounds from the vertex and index arrays and checks that the arrays agree.
 * The arrays are public, so code that edits them directly must call the matching recompute method,
 * or markChanged, for the revision to move. Each method here that updates derived data bumps it
 * even when the values come out the same.
 */
#include "platform/mesh/Mesh.h"

#include <glm/geometric.hpp>

namespace gh {

void Mesh::recomputeNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    const size_t n = vertices.size();
    // Adding 2 on the left avoids unsigned wrap-around on an empty list and skips an unfinished
    // last triangle: with 7 indices, t takes only 0 and 3.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= n || b >= n || c >= n) continue;
        // The cross product's length is twice the area: bigger faces weigh more.
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& nrm : normals) {
        const float len = glm::length(nrm);
        // The sum is near zero for unused vertices, for triangles without area and where faces
        // cancel out; dividing by it would give NaN or noise.
        nrm = len > 1e-12f ? nrm / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    markChanged();
}

void Mesh::recomputeBounds() {
    if (vertices.empty()) {
        // With no vertices the bounds are a zero-size box at the origin.
        bounds_ = Bounds{};
    } else {
        bounds_.min = bounds_.max = vertices.front();
        for (const glm::vec3& v : vertices) {
            bounds_.min = glm::min(bounds_.min, v);
            bounds_.max = glm::max(bounds_.max, v);
        }
    }
    markChanged();
}

// Starts from the current bounds and can only widen them. If onBounds was true for a vertex before
// its move, recomputeBounds is needed to let them shrink.
void Mesh::growBounds(const std::vector<uint32_t>& moved) {
    for (uint32_t i : moved) {
        if (i >= vertices.size()) continue;
        bounds_.min = glm::min(bounds_.min, vertices[i]);
        bounds_.max = glm::max(bounds_.max, vertices[i]);
    }
    markChanged();
}

bool Mesh::onBounds(const glm::vec3& v) const {
    for (int a = 0; a < 3; ++a)
        if (v[a] == bounds_.min[a] || v[a] == bounds_.max[a]) return true;
    return false;
}

// The reason points to a string literal, so nobody frees it, and it is left untouched on success.
// An empty mesh passes; the bounds are not checked.
bool Mesh::valid(const char** reason) const {
    auto fail = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (indices.size() % 3 != 0) return fail("index count is not a multiple of 3");
    for (uint32_t i : indices)
        if (i >= vertices.size()) return fail("index past the last vertex");
    // Empty optional arrays pass; filled ones need one entry per vertex.
    if (!normals.empty() && normals.size() != vertices.size()) return fail("normals and vertices differ in count");
    if (!uvs.empty() && uvs.size() != vertices.size()) return fail("uvs and vertices differ in count");
    if (!occlusion.empty() && occlusion.size() != vertices.size()) return fail("occlusion and vertices differ in count");
    return true;
}

}  // namespace gh
