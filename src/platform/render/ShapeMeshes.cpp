/*
 * Picks and builds the triangle meshes of the primitive shapes. unit and outline choose by shape:
 * some meshes come from MeshPrimitives, the rest are put together here from single flat triangles.
 * Tyre and rim sweep a profile round Y slice by slice, and arch steps along a half ring; their
 * faces are given a rough outward direction and turned to match it. Cone and wedge skip that check
 * and depend on the order their corners are written in. Bounds are worked out once, after a mesh's
 * last triangle.
 */
#include "platform/render/ShapeMeshes.h"

#include <array>
#include <cmath>
#include <vector>
#include <glm/geometric.hpp>

#include "platform/mesh/MeshPrimitives.h"

namespace gh {

namespace {

constexpr float Pi = 3.14159265358979f;

// One flat triangle with its own vertices, so edges stay sharp.
void addFlat(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // The normal follows the right-hand rule, so a, b, c must run counter-clockwise seen from
    // outside. A triangle without area would normalize a zero vector into NaNs; addFacing drops
    // those before it calls.
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    // Read before the corners go in, so it is the index of the first: a mesh holding 6 vertices
    // gets indices 6, 7, 8.
    const auto base = uint32_t(m.vertices.size());
    for (const glm::vec3& p : {a, b, c}) {
        m.vertices.push_back(p);
        m.normals.push_back(n);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// The split runs from a to c, so the corners must go in order round the edge. Nothing here turns a
// quad that is wound the wrong way.
void addFlatQuad(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    addFlat(m, a, b, c);
    addFlat(m, a, c, d);
}

// Only the sign of the dot product with outward counts, so outward needs neither unit length nor
// the exact angle. A negative sign swaps b and c, which turns the face over.
void addFacing(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, n) < 1e-12f) return;  // a corner on the axis: nothing to draw
    if (glm::dot(n, outward) >= 0.0f) addFlat(m, a, b, c);
    else addFlat(m, a, c, b);
}

// The quad turned so that its face looks along outward.
void addQuadFacing(Mesh& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                   const glm::vec3& outward) {
    addFacing(m, a, b, c, outward);
    addFacing(m, a, c, d, outward);
}

// Angle 0 points along +Z and grows towards +X: a quarter turn at radius 0.5 gives (0.5, y, 0).
glm::vec3 around(float angle, float radius, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// A closed profile of (radius, y) points, counter-clockwise, swept round Y from a0 to a1.
void addLathe(Mesh& m, const std::vector<glm::vec2>& profile, float a0, float a1) {
    // One radial direction, at the slice's middle, serves all its faces, so slices have to be
    // narrow.
    const float am = 0.5f * (a0 + a1);
    const glm::vec3 radial(std::sin(am), 0.0f, std::cos(am));
    for (size_t i = 0; i < profile.size(); ++i) {
        // The modulo joins the last point to the first. In the rim that edge runs along the axis,
        // so both its triangles collapse and are dropped.
        const glm::vec2 p = profile[i], q = profile[(i + 1) % profile.size()];
        // The edge turned a quarter clockwise, which points out of a counter-clockwise profile:
        // (0.45, -0.3) to (0.45, 0.3) gives 0.6 along the radius and 0 along Y. Listing the points
        // the other way round would turn the surface inside out.
        const glm::vec3 outward = radial * (q.y - p.y) + glm::vec3(0.0f, p.x - q.x, 0.0f);
        addQuadFacing(m, around(a0, p.x, p.y), around(a1, p.x, p.y), around(a1, q.x, q.y), around(a0, q.x, q.y),
                      outward);
    }
}

}  // namespace

std::shared_ptr<Mesh> ShapeMeshes::tyre(int blocks) {
    auto m = std::make_shared<Mesh>();
    // Counter-clockwise in (radius, y): tread, shoulder, side wall, inside, side wall, shoulder.
    const std::vector<glm::vec2> groove = {{0.44f, -0.5f}, {0.45f, -0.3f}, {0.45f, 0.3f},
                                           {0.44f, 0.5f},  {0.3f, 0.5f},   {0.3f, -0.5f}};
    // A step is one block and the groove after it: 18 blocks give 20 degrees, 11 of block and 9 of
    // groove.
    const float step = 2.0f * Pi / float(blocks), lug = 0.55f * step;
    for (int b = 0; b < blocks; ++b) {
        const float a0 = step * float(b);
        // Blocks are staggered side to side, so the tread reads as a pattern, not a gear.
        const float shift = (b % 2 == 0) ? 0.06f : -0.06f;
        // Even blocks span y -0.26 to 0.38, odd ones -0.38 to 0.26, both within the side walls at
        // 0.5. An even count keeps them alternating where the ring closes.
        const glm::vec2 low(0.5f, -0.32f + shift), high(0.5f, 0.32f + shift);
        // Only the two tread points differ from the groove's profile, so shoulders and walls line
        // up between the slices.
        addLathe(*m, {groove[0], low, high, groove[3], groove[4], groove[5]}, a0, a0 + lug);
        addLathe(*m, groove, a0 + lug, a0 + step);
        // The block's two ends, standing out of the groove.
        for (const float a : {a0, a0 + lug}) {
            const glm::vec3 along(std::cos(a), 0.0f, -std::sin(a));
            // The exact comparison holds because a is a copy of a0. The block's first end faces
            // back against the growing angle, its second forward.
            const glm::vec3 outward = a == a0 ? -along : along;
            auto at = [a](const glm::vec2& p) { return around(a, p.x, p.y); };
            addQuadFacing(*m, at(low), at(high), at(groove[2]), at(groove[1]), outward);
            addFacing(*m, at(groove[0]), at(low), at(groove[1]), outward);
            addFacing(*m, at(groove[3]), at(groove[2]), at(high), outward);
        }
    }
    m->recomputeBounds();
    return m;
}

std::shared_ptr<Mesh> ShapeMeshes::rim(int segments) {
    auto m = std::make_shared<Mesh>();
    // Counter-clockwise in (radius, y): lip, dish, hub standing out to the tyre's side wall.
    const std::vector<glm::vec2> profile = {{0.0f, -0.5f},  {0.16f, -0.5f}, {0.2f, -0.2f}, {0.38f, -0.34f},
                                            {0.5f, -0.3f},  {0.5f, 0.3f},   {0.38f, 0.34f}, {0.2f, 0.2f},
                                            {0.16f, 0.5f},  {0.0f, 0.5f}};
    for (int s = 0; s < segments; ++s) {
        // a1 uses the same formula as the next slice's a0, so neighbouring slices meet without a
        // crack.
        const float a0 = 2.0f * Pi * float(s) / float(segments), a1 = 2.0f * Pi * float(s + 1) / float(segments);
        addLathe(*m, profile, a0, a1);
    }
    m->recomputeBounds();
    return m;
}

std::shared_ptr<Mesh> ShapeMeshes::arch(int segments) {
    auto m = std::make_shared<Mesh>();
    // Scales the inner curve about the middle of the feet: its crown is at y 0.3 under the outer
    // 0.5, its feet at z 0.4 inside 0.5.
    const float inner = 0.8f;
    auto at = [](float t, float scale, float x) {
        return glm::vec3(x, -0.5f + scale * std::sin(t), 0.5f * scale * std::cos(t));
    };
    for (int s = 0; s < segments; ++s) {
        const float t0 = Pi * float(s) / float(segments), t1 = Pi * float(s + 1) / float(segments);
        // Not the exact normal of the stretched ring, just a direction on its outer side, which is
        // all addQuadFacing needs; negated, it serves the inner face.
        const glm::vec3 out(0.0f, std::sin(0.5f * (t0 + t1)), std::cos(0.5f * (t0 + t1)));
        addQuadFacing(*m, at(t0, 1.0f, -0.5f), at(t1, 1.0f, -0.5f), at(t1, 1.0f, 0.5f), at(t0, 1.0f, 0.5f), out);
        addQuadFacing(*m, at(t0, inner, -0.5f), at(t1, inner, -0.5f), at(t1, inner, 0.5f), at(t0, inner, 0.5f), -out);
        for (float x : {-0.5f, 0.5f})
            addQuadFacing(*m, at(t0, 1.0f, x), at(t1, 1.0f, x), at(t1, inner, x), at(t0, inner, x), {x, 0.0f, 0.0f});
    }
    m->recomputeBounds();
    return m;
}

std::shared_ptr<Mesh> ShapeMeshes::cone(int segments) {
    auto m = std::make_shared<Mesh>();
    const glm::vec3 apex(0.0f, 0.5f, 0.0f), centre(0.0f, -0.5f, 0.0f);
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2.0f * Pi * float(s) / float(segments);
        const float a1 = 2.0f * Pi * float(s + 1) / float(segments);
        const glm::vec3 p0(0.5f * std::sin(a0), -0.5f, 0.5f * std::cos(a0));
        const glm::vec3 p1(0.5f * std::sin(a1), -0.5f, 0.5f * std::cos(a1));
        // p0 to p1 runs counter-clockwise seen from above, so the side faces out; the base takes
        // them swapped to face down.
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
    // The corner order alone decides which way each of these faces looks.
    addFlatQuad(*m, lowL, topL, topR, lowR);   // the slope, facing up and forward
    addFlatQuad(*m, backL, backR, topR, topL); // the back wall
    addFlatQuad(*m, lowL, lowR, backR, backL); // the floor
    addFlat(*m, lowL, backL, topL);            // left side
    addFlat(*m, lowR, topR, backR);            // right side
    m->recomputeBounds();
    return m;
}

std::shared_ptr<Mesh> ShapeMeshes::outline(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Sphere: return MeshPrimitives::sphere(0.5f, 12, 6);
        case PrimitiveShape::Cylinder: return MeshPrimitives::cylinder(0.5f, 1.0f, 8);
        case PrimitiveShape::Capsule: return MeshPrimitives::capsule(0.5f, 1.0f, 8, 4);
        case PrimitiveShape::RoundedBox: return MeshPrimitives::roundedBox(glm::vec3(1.0f), 0.15f, 2);
        default: return unit(shape);
    }
}

std::shared_ptr<Mesh> ShapeMeshes::unit(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Sphere: return MeshPrimitives::sphere(0.5f, 20, 10);
        case PrimitiveShape::Cylinder: return MeshPrimitives::cylinder(0.5f, 1.0f, 20);
        case PrimitiveShape::Cone: return cone();
        case PrimitiveShape::Capsule: return MeshPrimitives::capsule(0.5f, 1.0f, 16, 8);
        case PrimitiveShape::Wedge: return wedge();
        case PrimitiveShape::Plane: return MeshPrimitives::plane(1.0f, 1.0f);
        case PrimitiveShape::RoundedBox: return MeshPrimitives::roundedBox(glm::vec3(1.0f), 0.15f, 4);
        case PrimitiveShape::Tyre: return tyre();
        case PrimitiveShape::Rim: return rim();
        case PrimitiveShape::Arch: return arch();
        case PrimitiveShape::Box:
        default: return MeshPrimitives::box(glm::vec3(1.0f));
    }
}

}  // namespace gh
