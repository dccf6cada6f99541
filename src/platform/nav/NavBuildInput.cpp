#include "platform/nav/NavBuildInput.h"

#include <array>
#include <glm/geometric.hpp>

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

}  // namespace gh
