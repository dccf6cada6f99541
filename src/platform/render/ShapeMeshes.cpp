#include "platform/render/ShapeMeshes.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/mesh/MeshPrimitives.h"

namespace gh {

namespace {

constexpr float Pi = 3.14159265358979f;

// One flat triangle with its own vertices, so edges stay sharp.
void addFlat(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const auto base = uint32_t(m.vertices.size());
    for (const glm::vec3& p : {a, b, c}) {
        m.vertices.push_back(p);
        m.normals.push_back(n);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

void addFlatQuad(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    addFlat(m, a, b, c);
    addFlat(m, a, c, d);
}

}  // namespace

std::shared_ptr<Mesh> ShapeMeshes::cone(int segments) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 apex(0.0f, 0.5f, 0.0f), centre(0.0f, -0.5f, 0.0f);
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2.0f * Pi * float(s) / float(segments);
        const float a1 = 2.0f * Pi * float(s + 1) / float(segments);
        const glm::vec3 p0(0.5f * std::sin(a0), -0.5f, 0.5f * std::cos(a0));
        const glm::vec3 p1(0.5f * std::sin(a1), -0.5f, 0.5f * std::cos(a1));
        addFlat(*m, p0, p1, apex);
        addFlat(*m, centre, p1, p0);
    }
    m->recomputeBounds();
    return m;
}

std::shared_ptr<Mesh> ShapeMeshes::wedge() {
    auto m = std::make_shared<Mesh>();
    const float h = 0.5f;
    const glm::vec3 lowL(-h, -h, -h), lowR(h, -h, -h);           // the front edge, on the floor
    const glm::vec3 backL(-h, -h, h), backR(h, -h, h);           // floor at the back
    const glm::vec3 topL(-h, h, h), topR(h, h, h);               // top of the back wall
    addFlatQuad(*m, lowL, topL, topR, lowR);   // the slope, facing up and forward
    addFlatQuad(*m, backL, backR, topR, topL); // the back wall
    addFlatQuad(*m, lowL, lowR, backR, backL); // the floor
    addFlat(*m, lowL, backL, topL);            // left side
    addFlat(*m, lowR, topR, backR);            // right side
    m->recomputeBounds();
    return m;
}

std::shared_ptr<Mesh> ShapeMeshes::unit(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Sphere: return MeshPrimitives::sphere(0.5f, 20, 10);
        case PrimitiveShape::Cylinder: return MeshPrimitives::cylinder(0.5f, 1.0f, 20);
        case PrimitiveShape::Cone: return cone();
        case PrimitiveShape::Capsule: return MeshPrimitives::capsule(0.5f, 1.0f, 16, 8);
        case PrimitiveShape::Wedge: return wedge();
        case PrimitiveShape::Plane: return MeshPrimitives::plane(1.0f, 1.0f);
        case PrimitiveShape::Box:
        default: return MeshPrimitives::box(glm::vec3(1.0f));
    }
}

}  // namespace gh
