#include <gtest/gtest.h>

#include <memory>

#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshPrimitives.h"
#include "platform/mesh/VertexTriangles.h"

namespace gh {
namespace {

// Moves some vertices of a copy of `mesh`, then compares the normals worked out around them with
// those of the whole mesh worked out again.
void expectSameAsWhole(const Mesh& mesh, const std::vector<uint32_t>& moved, const glm::vec3& push) {
    Mesh around = mesh;
    for (uint32_t v : moved) {
        ASSERT_LT(v, around.vertices.size());
        around.vertices[v] += push;
    }
    Mesh whole = around;
    whole.recomputeNormals();
    VertexTriangles triangles;
    triangles.recomputeNormalsAround(around, moved);
    EXPECT_EQ(around.normals, whole.normals);
}

TEST(VertexTriangles, NormalsAroundMovedVerticesMatchTheWholeMeshToTheBit) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        std::vector<uint32_t> moved;
    };
    const Case cases[] = {
        {"smooth sphere, a patch", MeshPrimitives::sphere(1.0f, 24, 12), {40, 41, 42, 65, 66, 67}},
        {"sphere, a pole", MeshPrimitives::sphere(1.0f, 24, 12), {0}},
        {"box, an edge shared by two faces' own vertices", MeshPrimitives::box({2, 1, 4}, 4), {0, 1, 2, 24, 25}},
        {"capsule, one vertex", MeshPrimitives::capsule(0.5f, 2.0f, 16, 8), {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh m = *c.mesh;
        m.recomputeNormals();  // the starting normals as the mesh itself gives them
        expectSameAsWhole(m, c.moved, {0.05f, -0.1f, 0.02f});
    }
}

TEST(VertexTriangles, LooseAndBrokenDataBehaveAsTheWholeRecompute) {
    // A vertex on no triangle, a triangle with an index past the end, a triangle using one vertex twice.
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {5, 5, 5}, {1, 0, 1}};
    m.indices = {0, 2, 1, 1, 2, 9, 1, 2, 4, 4, 4, 2};
    m.recomputeNormals();
    expectSameAsWhole(m, {3}, {0, 1, 0});
    expectSameAsWhole(m, {1, 4}, {0, 0.3f, 0});
}

TEST(VertexTriangles, ABuiltTableFollowsAMeshThatChangesShape) {
    auto sphere = MeshPrimitives::sphere(1.0f, 12, 6);
    Mesh a = *sphere;
    a.recomputeNormals();
    VertexTriangles triangles;
    triangles.recomputeNormalsAround(a, {5});
    EXPECT_TRUE(triangles.builtFor(a));
    // Another mesh, or this one with other triangles, is built for again rather than misread.
    Mesh b = *MeshPrimitives::box({1, 1, 1}, 3);
    b.recomputeNormals();
    EXPECT_FALSE(triangles.builtFor(b));
    b.vertices[3] += glm::vec3(0.2f, 0.1f, 0.0f);
    Mesh whole = b;
    whole.recomputeNormals();
    triangles.recomputeNormalsAround(b, {3});
    EXPECT_EQ(b.normals, whole.normals);
}

// Told that only the moved vertices changed since its last call, it keeps the other faces from
// then: update after update, still the whole recompute to the bit.
TEST(VertexTriangles, SuccessiveUpdatesOfOnlyTheMovedMatchTheWholeMesh) {
    struct Step {
        std::vector<uint32_t> moved;
        glm::vec3 push;
    };
    const Step steps[] = {{{40, 41, 42}, {0.05f, -0.1f, 0.02f}}, {{41, 65, 66}, {-0.2f, 0.0f, 0.1f}},
                          {{0}, {0.0f, 0.3f, 0.0f}}, {{42, 43, 67, 90}, {0.01f, 0.01f, -0.3f}}};
    Mesh m = *MeshPrimitives::sphere(1.0f, 24, 12);
    m.recomputeNormals();
    VertexTriangles triangles;
    bool first = true;
    for (const Step& s : steps) {
        for (uint32_t v : s.moved) m.vertices[v] += s.push;
        triangles.recomputeNormalsAround(m, s.moved, !first);
        first = false;
        Mesh whole = m;
        whole.recomputeNormals();
        EXPECT_EQ(m.normals, whole.normals);
    }
}

}  // namespace
}  // namespace gh
