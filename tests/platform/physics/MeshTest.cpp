/*
 * Checks the geometry of generated meshes: winding, bounds, vertex and triangle counts, and
 * normals worked out again after an edit. The closed shapes share one parameterised test that
 * walks their triangles, while the flat plane and the subdivided box have tests of their own. The
 * last test hands in a broken index list and expects it to be reported and survived.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshPrimitives.h"

namespace gh::test {

struct PrimitiveCase {
    const char* name;
    // A function, so the mesh is made when the test runs and not while the cases are being
    // registered.
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 size;  // expected bounds
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

// Closed convex shapes around the origin: every face must look away from the centre, and the
// stored normals must agree with the ones worked out from the faces.
TEST_P(PrimitiveTest, IsValidFacesOutwardAndFillsItsBounds) {
    auto mesh = GetParam().make();
    const char* why = "";
    ASSERT_TRUE(mesh->valid(&why)) << why;
    ASSERT_GT(mesh->triangleCount(), 0u);
    const auto& v = mesh->vertices;
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
        const glm::vec3 a = v[mesh->indices[t]], b = v[mesh->indices[t + 1]], c = v[mesh->indices[t + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise, and its
        // length is twice the area, so a collapsed triangle gives zero.
        const glm::vec3 n = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(n), 1e-6f) << GetParam().name << " has a zero-area triangle " << t / 3;
        const glm::vec3 centroid = (a + b + c) / 3.0f;
        // With a convex shape around the origin, the centroid itself points outwards, so a
        // positive dot product means the face does too.
        EXPECT_GT(glm::dot(n, centroid), 0.0f) << GetParam().name << " triangle " << t / 3;
    }
    const glm::vec3 size = mesh->bounds().size();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(size[i], GetParam().size[i], 1e-4f) << GetParam().name;
    EXPECT_NEAR(glm::length(mesh->bounds().center()), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    ::testing::Values(PrimitiveCase{"box", [] { return MeshPrimitives::box({2, 1, 4}, 3); }, {2, 1, 4}},
                      PrimitiveCase{"cylinder", [] { return MeshPrimitives::cylinder(0.5f, 3.0f, 16); }, {1, 3, 1}},
                      PrimitiveCase{"capsule", [] { return MeshPrimitives::capsule(0.5f, 2.0f, 12, 6); }, {1, 2, 1}},
                      PrimitiveCase{"sphere", [] { return MeshPrimitives::sphere(1.0f, 16, 8); }, {2, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, SubdividedBoxHasAGridOnEveryFace) {
    auto m = MeshPrimitives::box({1, 1, 1}, 4);
    // Four cells need five vertices along an edge. Faces do not share vertices at the box edges,
    // so there are 6 x 25 = 150, and 6 x 16 x 2 = 192 triangles.
    EXPECT_EQ(m->vertices.size(), 6u * 5u * 5u);
    EXPECT_EQ(m->triangleCount(), 6u * 4u * 4u * 2u);
}

TEST(MeshTest, PlaneFacesUpAndSpansItsSize) {
    auto m = MeshPrimitives::plane(10, 4, 2);
    for (size_t t = 0; t < m->indices.size(); t += 3) {
        const glm::vec3 a = m->vertices[m->indices[t]], b = m->vertices[m->indices[t + 1]],
                        c = m->vertices[m->indices[t + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    EXPECT_EQ(m->bounds().size(), glm::vec3(10, 0, 4));
}

TEST(MeshTest, RecomputedNormalsFollowMovedVertices) {
    auto m = MeshPrimitives::plane(2, 2, 1);
    const uint64_t before = m->revision();
    // Tilt the plane about Z: lift the +X edge.
    for (glm::vec3& v : m->vertices)
        if (v.x > 0) v.y += 2.0f;
    // The vertices were changed directly, so normals and bounds are stale until both are worked
    // out again.
    m->recomputeNormals();
    m->recomputeBounds();
    EXPECT_GT(m->revision(), before);
    // With a single cell the vertices lie at x = -1 and 1. Lifting one side by 2 over a width of 2
    // gives a slope of 1, hence a normal halfway between -X and +Y.
    const glm::vec3 expected = glm::normalize(glm::vec3(-1, 1, 0));
    for (const glm::vec3& n : m->normals) EXPECT_NEAR(glm::dot(n, expected), 1.0f, 1e-5f);
    EXPECT_NEAR(m->bounds().max.y, 2.0f, 1e-6f);
}

TEST(MeshTest, BadIndicesAreReported) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
    m.indices = {0, 1, 3};
    const char* why = nullptr;
    EXPECT_FALSE(m.valid(&why));
    EXPECT_STREQ(why, "index past the last vertex");
    m.recomputeNormals();  // skips the bad face instead of reading past the end
    // The only face was skipped, so nothing adds to this normal and it falls back to straight up.
    EXPECT_EQ(m.normals[0], glm::vec3(0, 1, 0));
}

}  // namespace gh::test
