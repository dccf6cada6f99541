#include "platform/render/ShapeMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/mesh/MeshPrimitives.h"

namespace gh {
namespace {

TEST(ShapeMeshes, EveryUnitShapeIsValidFitsItsUnitAndHasUnitNormals) {
    for (int i = 0; i < PrimitiveShapeCount; ++i) {
        SCOPED_TRACE(i);
        const auto m = ShapeMeshes::unit(PrimitiveShape(i));
        const char* reason = "";
        ASSERT_TRUE(m->valid(&reason)) << reason;
        ASSERT_GT(m->triangleCount(), 0u);
        const Mesh::Bounds b = m->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(b.min[axis], -0.5001f);
            EXPECT_LE(b.max[axis], 0.5001f);
        }
        // Scaled by a part's size, the shape fills it along its longest side at least.
        EXPECT_NEAR(std::max({b.size().x, b.size().y, b.size().z}), 1.0f, 1e-3f);
        for (const glm::vec3& n : m->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
    }
}

// A shape's shadow is cast by its outline mesh: it must be as big as the shape (a shadow that
// shrank or grew would stand apart from its caster), a valid closed-looking mesh, and no finer.
TEST(ShapeMeshes, EachOutlineSpansItsShapeWithNoMoreTriangles) {
    for (int i = 0; i < PrimitiveShapeCount; ++i) {
        SCOPED_TRACE(i);
        const auto shape = ShapeMeshes::unit(PrimitiveShape(i)), outline = ShapeMeshes::outline(PrimitiveShape(i));
        const char* reason = "";
        ASSERT_TRUE(outline->valid(&reason)) << reason;
        EXPECT_LE(outline->triangleCount(), shape->triangleCount());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(outline->bounds().min[axis], shape->bounds().min[axis], 0.02f);
            EXPECT_NEAR(outline->bounds().max[axis], shape->bounds().max[axis], 0.02f);
        }
    }
    // The round ones are where the triangles go.
    for (PrimitiveShape round : {PrimitiveShape::Sphere, PrimitiveShape::Cylinder, PrimitiveShape::Capsule,
                                 PrimitiveShape::RoundedBox})
        EXPECT_LE(ShapeMeshes::outline(round)->triangleCount() * 2, ShapeMeshes::unit(round)->triangleCount())
            << int(round);
}

TEST(ShapeMeshes, TyreFacesLookAwayFromTheRingInsideIt) {
    // The tread, shoulders, side walls and the inside all face away from the circle through the
    // middle of the tyre's cross-section; culled from outside, a turned face would be a hole.
    const auto m = ShapeMeshes::tyre();
    for (size_t t = 0; t < m->triangleCount(); ++t) {
        const glm::vec3 a = m->vertices[m->indices[3 * t]], b = m->vertices[m->indices[3 * t + 1]],
                        c = m->vertices[m->indices[3 * t + 2]];
        const glm::vec3 centre = (a + b + c) / 3.0f;
        const glm::vec3 radial = glm::normalize(glm::vec3(centre.x, 0.0f, centre.z));
        const glm::vec3 away = centre - radial * 0.4f;
        EXPECT_GE(glm::dot(glm::cross(b - a, c - a), away), -1e-6f) << "triangle " << t;
    }
}

TEST(MeshPrimitives, RoundedBoxKeepsItsSizeAndGridAndRoundsTheCorners) {
    struct Case {
        glm::vec3 size;
        float radius, expectedRadius;
    };
    const Case cases[] = {
        {{2.2f, 0.9f, 4.0f}, 0.15f, 0.15f},
        {{1.0f, 1.0f, 1.0f}, 0.0f, 0.0f},   // no rounding: the plain box
        {{1.0f, 0.2f, 1.0f}, 0.5f, 0.1f},   // at most half the thinnest side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        const auto box = MeshPrimitives::box(c.size, 8);
        const auto round = MeshPrimitives::roundedBox(c.size, c.radius, 8);
        ASSERT_EQ(round->vertices.size(), box->vertices.size());
        ASSERT_EQ(round->indices, box->indices);
        EXPECT_NEAR(glm::length(round->bounds().size() - c.size), 0.0f, 1e-4f);
        // Every vertex lies at the radius from the inner box: flat faces, round edges and corners.
        const glm::vec3 inner = c.size * 0.5f - glm::vec3(c.expectedRadius);
        for (const glm::vec3& v : round->vertices)
            ASSERT_NEAR(glm::distance(v, glm::clamp(v, -inner, inner)), c.expectedRadius, 1e-4f);
        for (const glm::vec3& n : round->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace gh
