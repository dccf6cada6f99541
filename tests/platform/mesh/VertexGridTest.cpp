/*
 * Builds a lookup grid over several point arrays and holds its answers against a plain distance
 * check of every point. The query has to list each point within the radius, but it may list
 * farther ones too, so callers still have to measure. A second test pins down how the grid tells
 * which array it was built from.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "platform/mesh/MeshPrimitives.h"
#include "platform/mesh/VertexGrid.h"

namespace gh {
namespace {

// What the grid answers must hold every point within the radius, ascending and once each.
TEST(VertexGrid, NearHoldsEveryPointInTheRadiusInIndexOrder) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> points;
        glm::vec3 at;
        float radius;
    };
    const std::vector<glm::vec3> sphere = MeshPrimitives::sphere(1.0f, 24, 12)->vertices;
    const std::vector<glm::vec3> box = MeshPrimitives::box({2, 1, 4}, 6)->vertices;
    const std::vector<glm::vec3> flat = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};  // no depth at all
    // The line case has numbers easy to follow: around x = 1.5 with radius 0.6, points 1 and 2 lie
    // 0.5 away and must be listed.
    const Case cases[] = {
        {"sphere, a patch on the side", sphere, {1, 0, 0}, 0.4f},
        {"sphere, all of it", sphere, {0, 0, 0}, 5.0f},
        {"box, a corner", box, {1, 0.5f, 2}, 0.6f},
        {"box, off to one side but reaching in", box, {2, 0, 0}, 1.05f},
        {"box, far away", box, {20, 0, 0}, 1.0f},
        {"points on a line", flat, {1.5f, 0, 0}, 0.6f},
        {"zero radius on a point", flat, {2, 0, 0}, 0.0f},
        {"empty", {}, {0, 0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VertexGrid grid;
        grid.build(c.points);
        EXPECT_TRUE(grid.builtFor(c.points));
        std::vector<uint32_t> got;
        grid.near(c.at, c.radius, got);
        // Strictly rising indices rule out duplicates as well as disorder.
        for (size_t k = 1; k < got.size(); ++k) ASSERT_LT(got[k - 1], got[k]);
        std::vector<bool> listed(c.points.size(), false);
        for (uint32_t i : got) {
            ASSERT_LT(i, c.points.size());
            listed[i] = true;
        }
        // Goes one way on purpose: a listed point outside the radius passes, a missing one inside
        // it fails.
        for (size_t i = 0; i < c.points.size(); ++i) {
            if (glm::length(c.points[i] - c.at) <= c.radius) {
                EXPECT_TRUE(listed[i]) << "point " << i;
            }
        }
        // Asked again, it gives the same: nothing of the last answer lingers.
        std::vector<uint32_t> again;
        grid.near(c.at, c.radius, again);
        EXPECT_EQ(again, got);
    }
}

// Equal contents are not enough: the copy has the same values in other storage and must be turned
// down.
TEST(VertexGrid, AnotherArrayIsNotTheOneItWasBuiltFor) {
    const std::vector<glm::vec3> a = {{0, 0, 0}, {1, 1, 1}};
    const std::vector<glm::vec3> copy = a;
    VertexGrid grid;
    EXPECT_FALSE(grid.builtFor(a));
    grid.build(a);
    EXPECT_TRUE(grid.builtFor(a));
    EXPECT_FALSE(grid.builtFor(copy));
}

}  // namespace
}  // namespace gh
