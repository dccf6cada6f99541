/*
 * Loads small scenes through NavWorld and checks that the navmesh takes its shape from the markers
 * and colliders placed in them. A table row gives a scene and two probe points, one inside the
 * expected ground and one outside, so a shape that is too large fails as surely as one that is too
 * small. The last test covers an obstacle that is refused and logged.
 */
#include <gtest/gtest.h>

#include "NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/mesh/MeshPrimitives.h"

using namespace gh;
using gh::test::NavWorld;

namespace {

// The collider is added afterwards through s.gameObject(), and it has to happen inside the build
// callback, because the mesh is made while the scene loads.
NavMeshSurface& marked(Engine& e, NavMeshSurface::Kind kind, const glm::vec3& at = glm::vec3(0.0f)) {
    GameObject& o = e.createObject("Piece");
    o.transform().setLocalPosition(at);
    auto& s = o.addComponent<NavMeshSurface>();
    s.kind = kind;
    return s;
}

}  // namespace

TEST(NavMeshSurface, TakesItsShapeFromTheCollider) {
    using Kind = NavMeshSurface::Kind;
    struct Case {
        const char* name;
        std::function<void(Engine&)> build;
        glm::vec3 open, shut;  // a point that must be walkable, one that must not
    };
    auto plainGround = [](Engine& e) { NavWorld::ground(e, 40, 40); };
    const Case cases[] = {
        {"box ground",
         [](Engine& e) {
             auto& s = marked(e, Kind::Walkable);
             auto& b = s.gameObject().addComponent<BoxCollider>();
             // Centre -0.5 with height 1 puts the top at y = 0, where the probes are.
             b.center = {0, -0.5f, 0};
             b.size = {40, 1, 40};
         },
         {15, 0, 15}, {25, 0, 0}},
        {"plane ground bounded by the marker",
         [](Engine& e) {
             auto& s = marked(e, Kind::Walkable);
             // The marker reaches 10 m from its centre, so x = 8 is inside and x = 15 is not.
             s.size = {20, 1, 20};
             s.gameObject().addComponent<PlaneCollider>();
         },
         {8, 0, 8}, {15, 0, 0}},
        {"mesh ground",
         [](Engine& e) {
             auto& s = marked(e, Kind::Walkable, {0, 2, 0});
             s.gameObject().addComponent<MeshCollider>().setMesh(MeshPrimitives::plane(30, 10));
         },
         {12, 2, 3}, {0, 2, 8}},
        {"box obstacle, turned",
         [&](Engine& e) {
             plainGround(e);
             auto& s = marked(e, Kind::Obstacle, {0, 1, 0});
             // The quarter turn lays the 12 m side along X, covering x from -6 to 6 but z only
             // from -1 to 1.
             s.transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
             s.gameObject().addComponent<BoxCollider>().size = {2, 2, 12};
         },
         {0, 0, 4}, {4, 0, 0}},
        {"trigger ignored for the marker's box",
         [&](Engine& e) {
             plainGround(e);
             auto& s = marked(e, Kind::Obstacle, {0, 1, 0});
             s.size = {2, 2, 2};
             auto& b = s.gameObject().addComponent<BoxCollider>();
             b.isTrigger = true;
             // Were this trigger used, it would cover (3, 0, 3), which has to stay open.
             b.size = {12, 2, 12};
         },
         {3, 0, 3}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavWorld w;
        ASSERT_TRUE(w.load(c.build));
        ASSERT_TRUE(w.nav().hasMesh());
        EXPECT_TRUE(w.onMesh(c.open));
        EXPECT_FALSE(w.onMesh(c.shut));
    }
}

TEST(NavMeshSurface, AnObstacleOnAMovingBodyIsLeftOutWithAWarning) {
    NavWorld w;
    ASSERT_TRUE(w.load([](Engine& e) {
        NavWorld::ground(e, 40, 40);
        auto& s = marked(e, NavMeshSurface::Kind::Obstacle, {0, 1, 0});
        s.gameObject().addComponent<BoxCollider>().size = {6, 2, 6};
        s.gameObject().addComponent<RigidBody>();
    }));
    // The 6 x 6 box would have cut this point out.
    EXPECT_TRUE(w.onMesh({0, 0, 0}));
    int warnings = 0;
    for (const LogLine& l : w.engine.log().lines())
        warnings += l.level == LogLevel::Warning && l.text.find("moving body") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}
