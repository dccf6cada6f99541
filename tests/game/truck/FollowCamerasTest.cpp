/*
 * Tests the cameras that look at or travel with the selected truck, and the health bar that turns
 * to the main camera. Most tests build a LevelScene, place a kinematic truck 2 and fit a camera
 * inside asBuilt, so that the camera's start already finds the level wired. They then move the
 * truck, a trigger or a wall, run frames and compare the camera's position and direction with
 * values worked out from the truck's place. The health bar needs only a bare engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "LevelScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/FollowCamera.h"
#include "truck/CompleteCameraController.h"
#include "truck/FollowSelectedTruck.h"
#include "truck/HealthLookCam.h"
#include "truck/orbitCam.h"
#include "truck/rotatearoundplayer.h"

namespace {

float distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

// Looks along the unit direction from eye to target.
bool looksAt(const gh::Transform& eye, const glm::vec3& target) {
    // A dot product above 0.9999 allows less than one degree of error. The target must not lie at
    // the eye, because a zero vector has no direction.
    return glm::dot(eye.forward(), glm::normalize(target - eye.position())) > 0.9999f;
}

// Call it before build(), since the level's set-up reads these preferences. Cars count from 1, so
// car 2 is cars[1].
void select(LevelScene& scene, int car) {
    scene.prefs().setInt("selectedLevel", 3);
    scene.prefs().setInt("SelectedCar", car);
}

// Builds a level with truck 2 selected, standing still where the test puts it, and one camera
// object fitted by the test.
gh::GameObject& buildWithCamera(LevelScene& s, const std::function<void(gh::GameObject&)>& fit,
                                bool cameraActive = true) {
    select(s, 2);
    gh::GameObject* camera = nullptr;
    // The callback refers to locals and parameters of this call but remains stored in the scene,
    // so build() must not run again after this function returns.
    s.asBuilt = [&](GameManager& gm) {
        // A kinematic body ignores forces and collisions, so the truck stays exactly where the
        // test puts it.
        for (gh::RigidBody* b : s.bodies) b->isKinematic = true;
        gm.cars[1]->transform().setPosition({2.0f, 0.5f, -3.0f});
        camera = &s.engine.createObject("TestCamera");
        // Set before the components are added, so those on an inactive camera do not start until a
        // test activates it.
        camera->setActive(cameraActive);
        fit(*camera);
    };
    s.build();
    // Starts run with the first frame, so the returned camera has already found its truck if it is
    // active.
    s.frame();
    return *camera;
}

gh::Transform& truck(LevelScene& s) { return s.gm->cars[1]->transform(); }

}  // namespace

TEST(Cameras, TheFixedOffsetCameraKeepsItsCompassPlaceWhateverWayTheTruckTurns) {
    LevelScene s;
    gh::GameObject& cam = buildWithCamera(s, [](gh::GameObject& c) {
        c.transform().setPosition({2.0f, 6.5f, 7.0f});
        c.addComponent<CompleteCameraController>();
    });
    auto& follow = *cam.getComponent<CompleteCameraController>();
    EXPECT_EQ(follow.player.get(), s.gm->cars[1].get());
    // The camera at (2, 6.5, 7) less the truck at (2, 0.5, -3) gives (0, 6, 10).
    const glm::vec3 offset{0.0f, 6.0f, 10.0f};

    struct Step {
        glm::vec3 position;
        float yaw;
    };
    // The yaw changes with every step while the expected offset stays the same in world axes; a
    // camera that turned with the truck would miss these places.
    const Step steps[] = {{{2.0f, 0.5f, -3.0f}, 90.0f}, {{12.0f, 0.5f, -3.0f}, 180.0f}, {{-5.0f, 1.0f, 20.0f}, -45.0f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.yaw);
        truck(s).setPosition(step.position);
        truck(s).setEulerAngles({0.0f, step.yaw, 0.0f});
        s.frame();
        EXPECT_LT(distance(cam.transform().position(), step.position + offset), 1e-4f);
        EXPECT_TRUE(looksAt(cam.transform(), step.position));
    }
    // Both x values are 2 at the start, hence the zero.
    EXPECT_TRUE(s.logged("offsetX 0"));

    // The last step was (-5, 1, 20), so the camera must remain at (-5, 7, 30) once its target is
    // gone.
    s.engine.destroy(*s.gm->cars[1]);
    s.frames(2);  // a gone truck leaves the camera where it was
    EXPECT_LT(distance(cam.transform().position(), steps[2].position + offset), 1e-4f);
}

TEST(Cameras, TheVehicleFollowCamerasTakeTheSelectedTruckWhenTheyStart) {
    for (bool activeAtStart : {true, false}) {
        SCOPED_TRACE(activeAtStart);
        LevelScene s;
        gh::GameObject& cam = buildWithCamera(
            s,
            [](gh::GameObject& c) {
                c.addComponent<gh::FollowCamera>();
                c.addComponent<FollowSelectedTruck>();
            },
            activeAtStart);
        auto& follow = *cam.getComponent<gh::FollowCamera>();
        if (!activeAtStart) {
            // An inactive camera has not started, so it has not looked for the truck yet.
            EXPECT_FALSE(follow.target);
            cam.setActive(true);  // as the camera button does for the second camera
            s.frame();
        }
        EXPECT_EQ(follow.target.get(), s.gm->cars[1].get());
        // Behind the truck (which faces -Z) and looking at it.
        const glm::vec3 back = cam.transform().position() - truck(s).position();
        // The truck faces -Z, so a camera behind it has the larger z.
        EXPECT_GT(back.z, follow.distance - 0.5f);
        EXPECT_NEAR(back.y, follow.height, 0.5f);
        EXPECT_GT(glm::dot(cam.transform().forward(), glm::normalize(-back)), 0.9f);
    }
}

// With no truck chosen the level plays truck 1, and the camera follows it.
TEST(Cameras, AFollowCameraWithNoSuchTruckFollowsNothingAndWithNoneChosenTruckOne) {
    struct Case {
        int car;
        int followed;  // 0: nothing
    };
    // Car 0 stands for no choice and falls back to truck 1. Car 6 is one past the five trucks, so
    // the target stays null instead of falling back.
    for (Case c : {Case{0, 1}, Case{LevelScene::TruckCount + 1, 0}}) {
        LevelScene scene;
        // Set up here by hand because buildWithCamera always selects truck 2.
        select(scene, c.car);
        gh::FollowCamera* follow = nullptr;
        scene.asBuilt = [&](GameManager&) {
            gh::GameObject& c = scene.engine.createObject("TestCamera");
            follow = &c.addComponent<gh::FollowCamera>();
            c.addComponent<FollowSelectedTruck>();
        };
        scene.build();
        scene.frames(2);
        gh::GameObject* truck = c.followed ? scene.gm->cars[size_t(c.followed - 1)].get() : nullptr;
        EXPECT_EQ(follow->target.get(), truck) << c.car;
    }
}

TEST(Cameras, TheRideAlongCameraMovesOnceItsTriggerIsActiveAndThenRidesWithTheTruck) {
    struct Case {
        bool triggerAtStart;
        int framesUntilTrigger;  // -1: never
    };
    // The trigger is active from the start, becomes active after half a second, or stays off for
    // the whole two seconds watched.
    const Case cases[] = {{true, 0}, {false, 30}, {false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesUntilTrigger);
        LevelScene scene;
        select(scene, 2);
        gh::GameObject* cam = nullptr;
        gh::GameObject* trigger = nullptr;
        gh::GameObject* spot = nullptr;
        scene.asBuilt = [&](GameManager& gm) {
            for (gh::RigidBody* b : scene.bodies) b->isKinematic = true;
            gm.cars[1]->transform().setPosition({5.0f, 0.0f, 0.0f});
            spot = &scene.engine.createObject("LCcamPos", &gm.cars[1]->transform());
            // With the truck unturned at (5, 0, 0) the spot lies at (5, 2, 4) in the world, where
            // the camera is expected below.
            spot->transform().setLocalPosition({0.0f, 2.0f, 4.0f});
            trigger = &scene.engine.createObject("Trigger");
            trigger->setActive(c.triggerAtStart);
            cam = &scene.engine.createObject("RideCam");
            cam->transform().setPosition({-20.0f, 9.0f, 0.0f});
            cam->addComponent<rotatearoundplayer>().chackEnable = *trigger;
        };
        scene.build();
        scene.frame();
        gh::GameObject& truckObj = *scene.gm->cars[1];
        if (c.framesUntilTrigger != 0) {
            scene.frames(c.framesUntilTrigger < 0 ? 120 : c.framesUntilTrigger);
            // While the trigger is off the camera keeps both its place and its lack of a parent.
            EXPECT_LT(distance(cam->transform().position(), {-20.0f, 9.0f, 0.0f}), 1e-4f);
            EXPECT_EQ(cam->transform().parent(), nullptr);
            if (c.framesUntilTrigger < 0) continue;
            trigger->setActive(true);
            scene.frame();
        }
        EXPECT_LT(distance(cam->transform().position(), {5.0f, 2.0f, 4.0f}), 1e-4f);
        // The parent is the truck and not the spot, which is why moving the spot afterwards has no
        // effect on the camera.
        EXPECT_EQ(cam->transform().parent(), &truckObj.transform());
        // Rides along; the spot moving, or the trigger going off and on, moves it no more.
        spot->transform().setLocalPosition({0.0f, 8.0f, 8.0f});
        trigger->setActive(false);
        scene.frame();
        trigger->setActive(true);
        // The truck moves 10 along x, so the camera goes from (5, 2, 4) to (15, 2, 4). If the
        // returning trigger placed it again, it would land at the moved spot, (15, 8, 8).
        truckObj.transform().setPosition({15.0f, 0.0f, 0.0f});
        scene.frames(3);
        EXPECT_LT(distance(cam->transform().position(), {15.0f, 2.0f, 4.0f}), 1e-4f);
    }
}

TEST(Cameras, EveryGameCameraComesInFrontOfAWallBetweenItAndTheTruck) {
    // The truck stands at (2, 0.5, -3) facing -Z; each camera's own place is beyond a wall.
    struct Case {
        const char* camera;
        float wallZ;
        std::function<gh::GameObject&(LevelScene&)> fit;  // the camera object, once in place
    };
    // Same start place as in the fixed offset test, 10 behind the truck and 6 above it.
    const auto fixedCam = [](LevelScene& s) -> gh::GameObject& {
        gh::GameObject& c = s.engine.createObject("FixedCam");
        c.transform().setPosition({2.0f, 6.5f, 7.0f});
        c.addComponent<CompleteCameraController>();
        return c;
    };
    // The truck serves as its own trigger; being active already, it lets the camera take its place
    // at once. That place is (2, 2.5, 7), beyond both walls used with it.
    const auto rideCam = [](LevelScene& s) -> gh::GameObject& {
        s.engine.createObject("LCcamPos", &s.gm->cars[1]->transform()).transform().setLocalPosition({0, 2, 10});
        gh::GameObject& c = s.engine.createObject("RideCam");
        c.addComponent<rotatearoundplayer>().chackEnable = gh::Ref<gh::GameObject>(*s.gm->cars[1]);
        return c;
    };
    // The view is a child of the orbit object, which carries the moving component, so the test
    // checks the child's world position.
    const auto orbitView = [](LevelScene& s) -> gh::GameObject& {
        gh::GameObject& view = s.engine.createObject("OrbitView", &s.orbit->transform());
        view.transform().setLocalPosition({0, 4, 10});
        view.addComponent<gh::Camera>();
        s.orbit->addComponent<orbitCam>();
        return view;
    };
    // A wall far off brings the camera in; one just behind the truck (or just before it, for the
    // orbit that looks at its front) leaves no room, and the camera goes round it, still facing
    // the truck.
    const Case cases[] = {
        {"fixed offset, 10 m behind", 2.0f, fixedCam},
        {"riding 10 m behind", 2.0f, rideCam},
        {"riding, the wall just behind", -0.5f, rideCam},
        {"the completion orbit's view, 13.5 m ahead", -10.0f, orbitView},
        {"the completion orbit's view, the wall just ahead", -5.5f, orbitView},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        LevelScene s;
        select(s, 2);
        gh::GameObject* cam = nullptr;
        s.asBuilt = [&](GameManager& gm) {
            for (gh::RigidBody* b : s.bodies) b->isKinematic = true;
            gm.cars[1]->transform().setPosition({2.0f, 0.5f, -3.0f});
            gh::GameObject& wall = s.engine.createObject("Wall");
            wall.transform().setPosition({2.0f, 5.0f, c.wallZ});
            // The wall is 0.5 thick around wallZ, so its near face is 0.25 closer to the truck
            // than wallZ.
            wall.addComponent<gh::BoxCollider>().size = {20.0f, 20.0f, 0.5f};
            cam = &c.fit(s);
        };
        s.build();
        s.frame();
        // Only orbitView leaves its camera under the orbit object, so the parent tells which cases
        // need the orbit switched on and sent LCAnim.
        if (cam->transform().parent() == &s.orbit->transform()) {
            s.orbit->setActive(true);
            s.orbit->sendMessage("LCAnim");
        }
        s.frames(10);
        const glm::vec3 eye = cam->transform().position();
        const glm::vec3 truckMiddle = truck(s).position() + glm::vec3(0.0f, 0.7f, 0.0f);
        // Absolute distances from the truck let one check serve walls on either side. With the
        // wall at z 2 and the truck at -3 the limit is 5 - 0.25 = 4.75, so the eye must stay below
        // z 1.75.
        EXPECT_LT(std::abs(eye.z - truck(s).position().z), std::abs(c.wallZ - truck(s).position().z) - 0.25f)
            << "the camera is beyond the wall, at z " << eye.z;
        gh::RaycastHit hit;
        // The ray ends at the truck's middle, so a wall on its far side does not count as blocking
        // the view.
        EXPECT_FALSE(s.engine.findService<gh::Physics>()->raycastStatic(eye, truckMiddle - eye,
                                                                        glm::length(truckMiddle - eye), hit));
        EXPECT_GT(glm::dot(cam->transform().forward(), glm::normalize(truckMiddle - eye)), 0.9f)
            << "the camera looks away from the truck";
    }
}

TEST(Cameras, AHealthBarTurnsToTheMainCameraAndStaysPutWithoutOne) {
    for (bool withCamera : {true, false}) {
        SCOPED_TRACE(withCamera);
        gh::Engine e;
        e.log().toStderr(false);
        // The object gets no Camera component: its name alone makes it the main camera for the
        // bar.
        if (withCamera) e.createObject(gh::FollowCamera::MainCameraName).transform().setPosition({10.0f, 2.0f, 0.0f});
        gh::GameObject& bar = e.createObject("HealthBar");
        bar.transform().setPosition({0.0f, 2.0f, 0.0f});
        bar.addComponent<HealthLookCam>();
        e.frame(LevelScene::FrameTicks);
        // Bar and camera share the height 2, so the direction between them is exactly +X. Without
        // a camera the bar keeps the unturned forward, -Z.
        const glm::vec3 facing = withCamera ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, -1.0f);
        EXPECT_NEAR(glm::dot(bar.transform().forward(), facing), 1.0f, 1e-5f);
    }
}
