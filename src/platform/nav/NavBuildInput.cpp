#include "platform/nav/NavBuildInput.h"

#include <array>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace gh {

namespace {

glm::vec3 apply(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

}  // namespace

void NavBuildInput::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                const glm::vec3& outward) {
    const int base = int(vertices_.size());
    vertices_.push_back(a);
    // Recast takes a triangle's face from (b - a) x (c - a): keep that pointing outward.
    const bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0.0f;
    vertices_.push_back(flip ? c : b);
    vertices_.push_back(flip ? b : c);
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void NavBuildInput::addBox(const glm::mat4& toWorld) {
    const glm::vec3 centre = apply(toWorld, glm::vec3(0.0f));
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            // The face's four corners in unit-cube coordinates.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::array<glm::vec3, 4> q;
            const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int i = 0; i < 4; ++i) {
                glm::vec3 p(0.0f);
                p[axis] = side;
                p[u] = us[i];
                p[v] = vs[i];
                q[size_t(i)] = apply(toWorld, p);
            }
            const glm::vec3 faceCentre = (q[0] + q[2]) * 0.5f;
            const glm::vec3 outward = faceCentre - centre;
            addTriangle(q[0], q[1], q[2], outward);
            addTriangle(q[0], q[2], q[3], outward);
        }
}

void NavBuildInput::addPlane(const glm::mat4& toWorld) {
    const glm::vec3 a = apply(toWorld, {-0.5f, 0.0f, -0.5f}), b = apply(toWorld, {0.5f, 0.0f, -0.5f});
    const glm::vec3 c = apply(toWorld, {0.5f, 0.0f, 0.5f}), d = apply(toWorld, {-0.5f, 0.0f, 0.5f});
    // From the edges, not the Y column, so a plane scaled flat in Y still faces up.
    const glm::vec3 up = glm::cross(d - a, b - a);
    addTriangle(a, b, c, up);
    addTriangle(a, c, d, up);
}

void NavBuildInput::addMesh(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& indices,
                            const glm::mat4& toWorld) {
    // A mirroring placement turns the winding inside out: swap two corners back.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    const int base = int(vertices_.size());
    for (const glm::vec3& v : vertices) vertices_.push_back(apply(toWorld, v));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
            continue;
        const int a = base + int(indices[i]), b = base + int(indices[i + 1]), c = base + int(indices[i + 2]);
        indices_.insert(indices_.end(), {a, mirrored ? c : b, mirrored ? b : c});
    }
}

}  // namespace gh
