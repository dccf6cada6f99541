// The follow camera keeps the truck in sight: a static wall between the truck and the camera's
// place, or one the view passes too near, or a view blocker (a tree's crown) brings the camera in
// front of it at once, and it goes back out smoothly once the way is clear; bodies (zombies,
// crates) and triggers do not move it.
#include <gtest/gtest.h>

#include <functional>

#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/FollowCamera.h"

namespace gh {
namespace {

constexpr int64_t FrameTicks = Time::TicksPerSecond / 60;

// A truck at the origin facing -Z; its chase camera sits 7 m behind (+Z) and 3 m up.
struct CameraScene {
    Engine engine;
    GameObject* truck = nullptr;
    FollowCamera* camera = nullptr;

    CameraScene() {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Physics});
        truck = &engine.createObject("Truck");
        GameObject& cam = engine.createObject("Cam1");
        camera = &cam.addComponent<FollowCamera>();
        camera->target = Ref<GameObject>(*truck);
    }
    // A wall across the way behind the truck, 4 m back: its near face at z = 3.75.
    GameObject& wall(const char* name = "Wall") {
        GameObject& w = engine.createObject(name);
        w.transform().setPosition({0.0f, 3.0f, 4.0f});
        w.addComponent<BoxCollider>().size = {10.0f, 6.0f, 0.5f};
        return w;
    }
    void seconds(double s) {
        for (int i = 0; i < int(s * 60.0 + 0.5); ++i) engine.frame(FrameTicks);
    }
    glm::vec3 at() const { return camera->transform().position(); }
    // Whether a static collider stands between the camera and the point it looks at.
    bool truckHidden() {
        const glm::vec3 look = truck->transform().position() + glm::vec3(0.0f, camera->lookHeight, 0.0f);
        RaycastHit hit;
        return engine.findService<Physics>()->raycastStatic(at(), look - at(), glm::length(look - at()), hit);
    }
};

TEST(FollowCameraWalls, OnlyStaticThingsInTheWayPullTheCameraIn) {
    struct Case {
        const char* what;
        std::function<void(CameraScene&)> build;
        float before;  // the camera must come nearer the truck (z) than this; 0: it stays put
    };
    const Case cases[] = {
        {"nothing behind the truck", [](CameraScene&) {}, 0.0f},
        {"a wall behind the truck", [](CameraScene& s) { s.wall(); }, 3.75f},
        {"a wall beyond the camera's place", [](CameraScene& s) { s.wall().transform().setPosition({0, 3, 9}); }, 0.0f},
        {"a post the view only passes beside",
         [](CameraScene& s) {
             GameObject& post = s.wall("Post");
             post.transform().setPosition({0.5f, 3.0f, 4.0f});
             post.getComponent<BoxCollider>()->size = {0.3f, 6.0f, 0.3f};
         },
         4.0f},
        {"a tree's crown that only the view meets",
         [](CameraScene& s) { s.wall("Crown").getComponent<BoxCollider>()->viewOnly = true; }, 3.75f},
        {"a body (a zombie, a crate) in the way",
         [](CameraScene& s) {
             GameObject& w = s.wall("Crate");
             RigidBody& b = w.addComponent<RigidBody>();
             b.isKinematic = true;
         },
         0.0f},
        {"a trigger in the way", [](CameraScene& s) { s.wall("Trigger").getComponent<BoxCollider>()->isTrigger = true; },
         0.0f},
    };
    for (const Case& c : cases) {
        CameraScene s;
        c.build(s);
        s.seconds(1.0);
        if (c.before > 0.0f) {
            EXPECT_LT(s.at().z, c.before) << c.what << ": the camera is not in front of it";
            EXPECT_GT(s.at().z, 0.5f) << c.what << ": the camera came further in than it asks";
            EXPECT_FALSE(s.truckHidden()) << c.what;
        } else {
            EXPECT_NEAR(s.at().z, 7.0f, 0.05f) << c.what;
            EXPECT_NEAR(s.at().y, 3.0f, 0.05f) << c.what;
        }
    }
}

TEST(FollowCameraWalls, AWallPullsTheCameraInAtOnceAndLetsItBackOutSmoothly) {
    CameraScene s;
    s.seconds(0.5);
    ASSERT_NEAR(s.at().z, 7.0f, 0.05f);
    GameObject& w = s.wall();  // a wall comes between, as when the truck reverses into a corner
    s.seconds(1.0 / 60.0);
    EXPECT_LT(s.at().z, 3.75f) << "a frame with the wall between the camera and the truck";
    EXPECT_FALSE(s.truckHidden());

    s.engine.destroy(w);
    s.seconds(1.0 / 60.0);
    EXPECT_LT(s.at().z, 4.5f) << "the camera jumped back out in one frame";
    s.seconds(3.0);
    EXPECT_NEAR(s.at().z, 7.0f, 0.05f) << "the camera did not go back out";
}

}  // namespace
}  // namespace gh
