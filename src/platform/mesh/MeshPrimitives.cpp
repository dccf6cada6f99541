/*
 * Builds meshes from formulas: flat faces come from addGrid, round ones from rows of vertices that
 * addRowIndices joins into triangles. Each shape fills one fresh Mesh, keeping positions, normals
 * and uvs equal in number, and hands it to finish last so that the bounds cover the final
 * vertices. Triangles run counter-clockwise seen from the side they face. Counts that are too low
 * are raised to a working minimum, not refused.
 */
#include "platform/mesh/MeshPrimitives.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace gh {

namespace {

constexpr float Pi = 3.14159265358979f;

// A grid of (n+1) x (n+1) vertices spanning origin + [0,1] u + [0,1] v; u x v faces outward.
void addGrid(Mesh& m, const glm::vec3& origin, const glm::vec3& u, const glm::vec3& v, const glm::vec3& normal,
             int n) {
    // Taken before the loops push anything, so several grids can share one mesh: with n = 2 a grid
    // adds 9 vertices, and the next one's indices start 9 further on.
    const auto base = uint32_t(m.vertices.size());
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float s = float(i) / float(n), t = float(j) / float(n);
            m.vertices.push_back(origin + s * u + t * v);
            m.normals.push_back(normal);
            m.uvs.emplace_back(s, t);
        }
    const auto row = uint32_t(n + 1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // The quad's lower left corner; both triangles share the diagonal from it. With n = 2
            // and base 0 the first quad gives 0, 1, 4 and 0, 4, 3.
            const uint32_t a = base + uint32_t(j) * row + uint32_t(i);
            m.indices.insert(m.indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
        }
}

// Rows of (segments+1) vertices, top row first; a point at angle theta is (sin, _, cos) so that
// going down the rows and round the columns faces outward. With poles, the first and last rows
// are single points and their zero-area triangles are left out.
void addRowIndices(Mesh& m, uint32_t base, int rows, int segments, bool poles) {
    // One column more than segments: the last stands where the first does but has u = 1, so the
    // texture does not run backwards across the seam.
    const auto cols = uint32_t(segments + 1);
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = base + uint32_t(r) * cols + uint32_t(s);
            // Next to the bottom pole the lower two corners of this triangle coincide, next to the
            // top pole the upper two of the other. A sphere of 24 segments and 12 rings is left
            // with 2 x 24 x 11 = 528 triangles.
            if (!(poles && r + 2 == rows)) m.indices.insert(m.indices.end(), {a, a + cols, a + cols + 1});
            if (!(poles && r == 0)) m.indices.insert(m.indices.end(), {a, a + cols + 1, a + 1});
        }
}

// Writes no normals: the caller must add segments + 1 of them, because walls and caps use the same
// ring but face different ways.
void addRing(Mesh& m, float radius, float y, int segments, float v) {
    for (int s = 0; s <= segments; ++s) {
        const float theta = 2.0f * Pi * float(s) / float(segments);
        const glm::vec3 dir(std::sin(theta), 0.0f, std::cos(theta));
        m.vertices.push_back(dir * radius + glm::vec3(0.0f, y, 0.0f));
        m.uvs.emplace_back(float(s) / float(segments), v);
    }
}

std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> m) {
    m->recomputeBounds();
    return m;
}

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::box(const glm::vec3& size, int subdivisions) {
    const int n = std::max(1, subdivisions);
    const glm::vec3 h = size * 0.5f;
    auto m = std::make_shared<Mesh>();
    struct Face {
        glm::vec3 n, u, v;
    };
    const Face faces[] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                          {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    // (n - u - v) * h is the corner where s and t are 0: for the +X face (h.x, -h.y, h.z), with
    // edges running towards -Z and +Y. Faces share no vertices, so each keeps its own normal up to
    // the edge.
    for (const Face& f : faces)
        addGrid(*m, (f.n - f.u - f.v) * h, 2.0f * f.u * h, 2.0f * f.v * h, f.n, n);
    return finish(m);
}

std::shared_ptr<Mesh> MeshPrimitives::roundedBox(const glm::vec3& size, float radius, int subdivisions) {
    auto m = box(size, subdivisions);
    const glm::vec3 h = size * 0.5f;
    // A radius above half the smallest side would make inner negative and swap the bounds of the
    // clamp below.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const glm::vec3 inner = h - glm::vec3(r);
    // Each vertex goes to the nearest point of the inner box pushed out by r: flat faces stay,
    // edges become quarter cylinders and corners eighth spheres.
    for (glm::vec3& p : m->vertices) {
        // For size 2 and radius 0.5, inner is 0.5 each way: the corner (1, 1, 1) has core (0.5,
        // 0.5, 0.5) and moves in to about 0.79 on each axis, while (1, 0, 0) stays.
        const glm::vec3 core = glm::clamp(p, -inner, inner);
        const glm::vec3 out = p - core;
        // With radius 0 a vertex is its own core, and normalizing a zero vector would divide by
        // zero.
        if (glm::length(out) > 1e-6f) p = core + glm::normalize(out) * r;
    }
    // The normals a dent recomputes, so a dented body and a whole one shade alike.
    m->recomputeNormals();
    return finish(m);
}

std::shared_ptr<Mesh> MeshPrimitives::cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    const float half = height * 0.5f;
    auto m = std::make_shared<Mesh>();
    for (int row = 0; row < 2; ++row) {
        addRing(*m, radius, row == 0 ? half : -half, segments, float(row));
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * Pi * float(s) / float(segments);
            m->normals.emplace_back(std::sin(theta), 0.0f, std::cos(theta));
        }
    }
    addRowIndices(*m, 0, 2, segments, false);
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap == 0 ? half : -half;
        const glm::vec3 normal(0.0f, cap == 0 ? 1.0f : -1.0f, 0.0f);
        // The caps repeat the rim with vertices of their own, so the edge stays sharp. With 24
        // segments the wall takes 50 vertices, so the top centre is 50 and its rim 51 to 75.
        const auto center = uint32_t(m->vertices.size());
        m->vertices.emplace_back(0.0f, y, 0.0f);
        m->uvs.emplace_back(0.5f, 0.5f);
        addRing(*m, radius, y, segments, 0.0f);
        // One for the centre and segments + 1 for the rim.
        m->normals.insert(m->normals.end(), size_t(segments) + 2, normal);
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = center + 1 + uint32_t(s);
            // Theta turns from +Z towards +X, which is counter-clockwise from above; the bottom
            // cap swaps two corners to face down.
            if (cap == 0) m->indices.insert(m->indices.end(), {center, a, a + 1});
            else m->indices.insert(m->indices.end(), {center, a + 1, a});
        }
    }
    return finish(m);
}

std::shared_ptr<Mesh> MeshPrimitives::sphere(float radius, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    auto m = std::make_shared<Mesh>();
    for (int r = 0; r <= rings; ++r) {
        const float phi = Pi * float(r) / float(rings);
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * Pi * float(s) / float(segments);
            // A unit vector, so it is both the normal and, times radius, the position.
            const glm::vec3 n(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
            m->vertices.push_back(n * radius);
            m->normals.push_back(n);
            m->uvs.emplace_back(float(s) / float(segments), float(r) / float(rings));
        }
    }
    addRowIndices(*m, 0, rings + 1, segments, true);
    return finish(m);
}

std::shared_ptr<Mesh> MeshPrimitives::capsule(float radius, float height, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(2, rings + (rings % 2));  // even: the equator splits the two caps
    // Half the straight part: height 2 and radius 0.5 give 0.5, with the poles at +1 and -1. A
    // height below twice the radius gives 0, a plain sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    auto m = std::make_shared<Mesh>();
    int rows = 0;
    for (int r = 0; r <= rings; ++r) {
        const float phi = Pi * float(r) / float(rings);
        // The equator ring is made twice, once per cap, so the straight part joins them.
        const int copies = r == rings / 2 ? 2 : 1;
        for (int c = 0; c < copies; ++c) {
            // The first equator copy belongs to the upper cap, the second to the lower. With 8
            // rings they are rows 4 and 5, and the band between them is the wall.
            const float offset = (r < rings / 2 || (r == rings / 2 && c == 0)) ? half : -half;
            for (int s = 0; s <= segments; ++s) {
                const float theta = 2.0f * Pi * float(s) / float(segments);
                const glm::vec3 n(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
                m->vertices.push_back(n * radius + glm::vec3(0.0f, offset, 0.0f));
                m->normals.push_back(n);
                m->uvs.emplace_back(float(s) / float(segments), float(rows) / float(rings + 1));
            }
            ++rows;
        }
    }
    // rows is rings + 2 here because of the doubled equator, so the uv divisor rings + 1 ends at
    // exactly 1.
    addRowIndices(*m, 0, rows, segments, true);
    return finish(m);
}

std::shared_ptr<Mesh> MeshPrimitives::plane(float width, float depth, int subdivisions) {
    auto m = std::make_shared<Mesh>();
    // Depth runs towards -Z so that u x v points to +Y.
    const glm::vec3 u(width, 0.0f, 0.0f), v(0.0f, 0.0f, -depth);
    addGrid(*m, -(u + v) * 0.5f, u, v, {0.0f, 1.0f, 0.0f}, std::max(1, subdivisions));
    return finish(m);
}

}  // namespace gh
