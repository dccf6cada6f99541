#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/nav/NavBuildInput.h"
#include "platform/nav/NavGround.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/Navigation.h"

using namespace gh;

namespace {

glm::mat4 boxAt(const glm::vec3& at, const glm::vec3& size, float yawDegrees = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, size);
}

bool walkable(const NavMesh& mesh, const glm::vec3& p) {
    glm::vec3 q;
    return mesh.nearestPoint(p, {0.05f, 0.3f, 0.05f}, q) && std::abs(q.x - p.x) < 0.01f &&
           std::abs(q.z - p.z) < 0.01f;
}

}  // namespace

TEST(NavMeshBuild, ABoxIsWalkableOnTopOnly) {
    NavBuildInput in;
    in.addBox(boxAt({0, -0.5f, 0}, {20, 1, 20}));
    std::string error;
    auto mesh = NavMesh::build(in, NavSettings{}, error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_TRUE(walkable(*mesh, {0, 0, 0}));
    EXPECT_TRUE(walkable(*mesh, {8, 0, -8}));
    EXPECT_FALSE(walkable(*mesh, {0, -1, 0}));  // the underside
    // The edge is eroded by the agent radius, so agents keep their bodies on the box.
    EXPECT_FALSE(walkable(*mesh, {9.8f, 0, 0}));
}

TEST(NavMeshBuild, ObstaclesCutTheirFootprintWhateverTheirTurn) {
    struct Case {
        float yaw;
        glm::vec3 probe;
        bool open;
    };
    // A 2 x 2 x 12 box at the middle of a 40 x 40 plane, turned about Y.
    const Case cases[] = {
        {0, {0, 0, 4}, false},   {0, {4, 0, 0}, true},   {90, {4, 0, 0}, false},
        {90, {0, 0, 4}, true},   {45, {3, 0, 3}, false}, {45, {3, 0, -3}, true},
        {0, {1.2f, 0, 0}, false},  // within an agent radius of the side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " at " << c.probe.x << "," << c.probe.z);
        NavBuildInput in;
        in.addPlane(boxAt({0, 0, 0}, {40, 1, 40}));
        in.addObstacle(boxAt({0, 1, 0}, {2, 2, 12}, c.yaw));
        std::string error;
        auto mesh = NavMesh::build(in, NavSettings{}, error);
        ASSERT_NE(mesh, nullptr) << error;
        EXPECT_EQ(walkable(*mesh, c.probe), c.open);
    }
}

TEST(NavMeshBuild, AnObstacleAboveTheGroundLeavesItOpen) {
    NavBuildInput in;
    in.addPlane(boxAt({0, 0, 0}, {40, 1, 40}));
    in.addObstacle(boxAt({0, 5, 0}, {4, 2, 4}));  // a sign overhead, well above a step
    std::string error;
    auto mesh = NavMesh::build(in, NavSettings{}, error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_TRUE(walkable(*mesh, {0, 0, 0}));
}

TEST(NavMeshBuild, PointsAreConnectedOnlyByGroundBetweenThem) {
    struct Case {
        const char* name;
        glm::vec3 a, b;
        bool connected;
    };
    // Two 20 x 20 yards, the left one split by a wall with a gap at its north end, and an
    // island apart from both.
    const Case cases[] = {
        {"same yard", {-18, 0, 5}, {-18, 0, -5}, true},
        {"round the wall through the gap", {-18, 0, 5}, {-12, 0, 5}, true},
        {"through the gap and over the bridge", {-18, 0, 0}, {15, 0, 0}, true},
        {"to the island", {-18, 0, 0}, {0, 0, 40}, false},
        {"off the ground", {-18, 0, 0}, {0, 0, 20}, false},
    };
    NavBuildInput in;
    in.addPlane(boxAt({-15, 0, 0}, {20, 1, 20}));
    in.addPlane(boxAt({15, 0, 0}, {20, 1, 20}));
    in.addPlane(boxAt({0, 0, 0}, {12, 1, 4}));  // the bridge between them
    in.addPlane(boxAt({0, 0, 40}, {10, 1, 10}));
    in.addObstacle(boxAt({-15, 1, 2}, {1, 2, 16}));  // from the south edge to 4 m short of the north
    std::string error;
    auto mesh = NavMesh::build(in, NavSettings{}, error);
    ASSERT_NE(mesh, nullptr) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mesh->connected(c.a, c.b, {0.5f, 2.0f, 0.5f}), c.connected);
    }
}

TEST(NavMeshBuild, NothingWalkableGivesNoMeshAndAReason) {
    NavBuildInput in;
    in.addObstacle(boxAt({0, 1, 0}, {2, 2, 2}));
    std::string error;
    EXPECT_EQ(NavMesh::build(in, NavSettings{}, error), nullptr);
    EXPECT_EQ(error, "nothing walkable");
}

namespace {

// A 60 x 60 plane with a turned wall and a block on it.
NavBuildInput yard(bool withWall) {
    NavBuildInput in;
    in.addPlane(boxAt({0, 0, 0}, {60, 1, 60}));
    if (withWall) in.addObstacle(boxAt({0, 1, 0}, {2, 2, 30}, 30.0f));
    in.addObstacle(boxAt({15, 1, -15}, {6, 2, 4}));
    return in;
}

// What tells two meshes apart: their polygons, the ways across them and where they end.
struct MeshLook {
    int polygons;
    std::vector<std::vector<glm::vec3>> ways;
    std::vector<bool> open;
    bool operator==(const MeshLook&) const = default;
};

MeshLook look(const NavMesh& mesh) {
    MeshLook out{mesh.polygonCount(), {}, {}};
    const glm::vec3 ends[][2] = {{{-20, 0, 0}, {20, 0, 0}}, {{-25, 0, 25}, {25, 0, -25}}, {{5, 0, -20}, {25, 0, -10}}};
    for (const auto& e : ends) {
        out.ways.emplace_back();
        mesh.findPath(e[0], e[1], {2, 2, 2}, out.ways.back());
    }
    for (float x = -29.0f; x < 30.0f; x += 2.5f)
        for (float z = -29.0f; z < 30.0f; z += 2.5f) out.open.push_back(walkable(mesh, {x, 0, z}));
    return out;
}

}  // namespace

TEST(NavMeshBuild, OneGroundCutsTheSameMeshForAnyRadiusAsABuildFromScratch) {
    std::string error;
    const auto ground = NavGround::build(yard(true), NavSettings{}, error);
    ASSERT_NE(ground, nullptr) << error;
    // Widest first: a ground worn away by one cut would leave the next too little.
    for (const float radius : {2.0f, 1.2f, 0.5f, 1.2f}) {
        SCOPED_TRACE(testing::Message() << "radius " << radius);
        NavSettings s;
        s.agentRadius = radius;
        const auto shared = NavMesh::build(*ground, s, error);
        const auto fresh = NavMesh::build(yard(true), s, error);
        ASSERT_NE(shared, nullptr) << error;
        ASSERT_NE(fresh, nullptr) << error;
        EXPECT_EQ(look(*shared), look(*fresh));
    }
}

TEST(NavMeshBuild, TheLastBuildsGroundServesOnlyTheSameInputAndCells) {
    Log log;
    Navigation nav;
    ASSERT_TRUE(nav.build(yard(true), log));
    NavSettings truck;
    truck.agentRadius = 1.5f;
    NavSettings finer = truck;
    finer.cellSize = 0.3f;
    const struct {
        const char* what;
        NavBuildInput input;
        NavSettings settings;
    } cases[] = {
        {"the same yard", yard(true), truck},
        {"the yard without its wall", yard(false), truck},
        {"finer cells", yard(true), finer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto got = nav.meshFor(c.input, c.settings, error);
        const auto fresh = NavMesh::build(c.input, c.settings, error);
        ASSERT_NE(got, nullptr) << error;
        ASSERT_NE(fresh, nullptr) << error;
        EXPECT_EQ(look(*got), look(*fresh));
    }
}
