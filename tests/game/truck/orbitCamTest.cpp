/*
 * Runs a level scene frame by frame and checks the camera that circles the selected truck. Two
 * phases are covered: the opening, which waits for the briefing to close, turns slowly and gives
 * way to the HUD after five seconds, and the completion orbit, which starts once TargetCompleted
 * reaches levelTarget or the LCAnim message arrives. The fixture hooks into asBuilt before it
 * builds the scene, then runs one frame so the tests begin with the components in place. Counts of
 * logged lines show how often a phase has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "LevelScene.h"
#include "truck/orbitCam.h"

namespace {

// The difference a - b of two angles in degrees, folded into -180..180.
float angleBetween(float a, float b) {
    // fmod keeps the sign of a - b and leaves less than a full turn, so one correction by 360 is
    // enough. For -179 and 180 the difference is -359, which folds to 1.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

class Orbit : public ::testing::Test {
protected:
    void SetUp() override {
        s.prefs().setInt("selectedLevel", 3);
        s.prefs().setInt("SelectedCar", 2);
        // This must be set before build(), which is where the scene picks it up.
        s.asBuilt = [this](GameManager&) {
            s.orbit->transform().setEulerAngles({-20.0f, 0.0f, 0.0f});
            s.orbit->addComponent<orbitCam>();
            for (gh::RigidBody* b : s.bodies) b->isKinematic = true;  // tests place the trucks by hand
        };
        s.build();
        s.frame();
    }
    gh::Transform& view() { return s.orbit->transform(); }
    // Truck numbers start at 1 and the array at 0, so SelectedCar 2 is cars[1].
    gh::Transform& truck() { return s.gm->cars[1]->transform(); }
    LevelScene s;
};

}  // namespace

TEST_F(Orbit, TheOpeningWaitsForTheBriefingThenShowsTheHudAfterFiveSeconds) {
    s.seconds(10);  // the briefing holds time at 0
    EXPECT_TRUE(s.orbit->activeSelf());
    EXPECT_FALSE(s.hud->activeSelf());
    EXPECT_NEAR(view().eulerAngles().y, 0.0f, 1e-3f);

    s.gm->CloseTargetPanel();
    s.frames(48);  // the turn waits 0.8 s
    EXPECT_NEAR(view().eulerAngles().y, 0.0f, 1e-3f);
    // 48 + 251 = 299 frames at 60 a second, one short of the 5 s mark, so the single frame below
    // pins the end exactly.
    s.frames(251);
    EXPECT_TRUE(s.orbit->activeSelf());
    EXPECT_FALSE(s.hud->activeSelf());
    EXPECT_EQ(s.countLogged("orbitcamfinish"), 0);
    EXPECT_EQ(s.countLogged("showHud"), 0);

    s.frame();  // 5 s of game time
    EXPECT_FALSE(s.orbit->activeSelf());
    EXPECT_TRUE(s.hud->activeSelf());
    EXPECT_EQ(s.countLogged("orbitcamfinish"), 1);
    EXPECT_EQ(s.countLogged("showHud"), 1);
    // 4.2 s of a 20 s half turn, about the vertical only.
    EXPECT_NEAR(std::abs(view().eulerAngles().y), 180.0f * 4.2f / 20.0f, 0.1f);
    // The 20 degree tilt given in SetUp has to survive the turn.
    EXPECT_NEAR(view().eulerAngles().x, -20.0f, 1e-3f);
    EXPECT_NEAR(view().eulerAngles().z, 0.0f, 1e-3f);

    s.seconds(20);
    EXPECT_EQ(s.countLogged("orbitcamfinish"), 1);
}

TEST_F(Orbit, APauseInTheOpeningHoldsItsEnd) {
    s.gm->CloseTargetPanel();
    s.seconds(2);
    s.gm->PausePage();
    s.seconds(10);
    EXPECT_TRUE(s.orbit->activeSelf());
    s.gm->ResumePage();
    // 2 s before the pause and 2.9 s after it make 4.9 s; the ten paused seconds do not count.
    s.seconds(2.9);
    EXPECT_EQ(s.countLogged("orbitcamfinish"), 0);
    s.seconds(0.1);
    EXPECT_EQ(s.countLogged("orbitcamfinish"), 1);
}

TEST_F(Orbit, CompletionPlacesItInFrontOfTheTruckLookingBackAndTurnsItToHalfRound) {
    struct Case {
        float truckYaw;
        glm::vec3 ahead;   // the truck's forward
        float yawLater;    // the orbit's yaw 4.8 s after completion
    };
    // The later yaw follows from the same timing as the opening: 0.8 s of waiting, then 4 s of a
    // 20 s turn, a fifth of the way to 180. A truck at -90 puts the orbit at 90, and 90 + 0.2 * 90
    // = 108; one at -45 gives 135 + 0.2 * 45 = 144.
    const Case cases[] = {
        {0.0f, {0.0f, 0.0f, -1.0f}, 180.0f},  // facing north: 3.5 north of it, looking south
        {-90.0f, {1.0f, 0.0f, 0.0f}, 108.0f},
        {-45.0f, {std::sqrt(0.5f), 0.0f, -std::sqrt(0.5f)}, 144.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.truckYaw);
        LevelScene scene;
        scene.prefs().setInt("selectedLevel", 3);
        scene.prefs().setInt("SelectedCar", 2);
        scene.asBuilt = [&](GameManager&) {
            scene.orbit->addComponent<orbitCam>();
            for (gh::RigidBody* b : scene.bodies) b->isKinematic = true;
        };
        scene.build();
        scene.frame();
        scene.gm->CloseTargetPanel();
        // Past the 5 s opening, so the orbit is off and completion has to switch it on again.
        scene.seconds(6);
        ASSERT_FALSE(scene.orbit->activeSelf());

        gh::Transform& t = scene.gm->cars[1]->transform();
        const glm::vec3 at{4.0f, 0.5f, -6.0f};
        t.setPosition(at);
        t.setEulerAngles({0.0f, c.truckYaw, 0.0f});
        scene.gm->TargetCompleted = scene.gm->levelTarget;
        scene.frame();

        ASSERT_TRUE(scene.orbit->activeSelf());
        const gh::Transform& v = scene.orbit->transform();
        const glm::vec3 expected = at + 3.5f * c.ahead;
        EXPECT_NEAR(glm::length(v.position() - expected), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(v.forward(), -c.ahead), 1.0f, 1e-4f);

        scene.seconds(4.8);
        EXPECT_NEAR(angleBetween(v.eulerAngles().y, c.yawLater), 0.0f, 0.1f);
        EXPECT_NEAR(glm::length(v.position() - expected), 0.0f, 1e-4f);
    }
}

TEST_F(Orbit, ACompletionInsideTheOpeningIsNotCutShort) {
    s.gm->CloseTargetPanel();
    s.seconds(1);
    s.gm->TargetCompleted = s.gm->levelTarget;
    s.frame();
    // About 5.5 s after the briefing closed, beyond the point where the opening would have ended
    // and shown the HUD.
    s.seconds(4.5);
    EXPECT_TRUE(s.orbit->activeSelf());
    EXPECT_EQ(s.countLogged("orbitcamfinish"), 0);
    EXPECT_FALSE(s.hud->activeSelf());  // the HUD stays as it was
    EXPECT_NEAR(glm::length(view().position() - (truck().position() + 3.5f * truck().forward())), 0.0f, 1e-4f);
}

TEST_F(Orbit, EachCompletionOrbitStartsFromWhereTheTruckIsThen) {
    s.gm->CloseTargetPanel();
    s.seconds(6);
    s.orbit->setActive(true);
    s.orbit->sendMessage("LCAnim");
    truck().setPosition({10.0f, 0.0f, 0.0f});
    truck().setEulerAngles({0.0f, 90.0f, 0.0f});  // facing west
    // The second message must read the truck's place afresh: from x = 10, facing west, 3.5 ahead
    // is x = 6.5, looking back along +x.
    s.orbit->sendMessage("LCAnim");
    EXPECT_NEAR(glm::length(view().position() - glm::vec3(6.5f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(view().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
}
