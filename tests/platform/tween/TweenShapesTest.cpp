/*
 * Runs tweens on objects in a stepped engine and compares their transforms, part-way and at the
 * end, with values worked out by hand. A test usually starts a tween through tweens(), advances
 * the clock with run(), then reads position, scale or facing. The look tests differ: lookUpdate is
 * no running tween but one step, called again after each frame. Expected facings rest on an
 * unrotated object looking along -Z, so a yaw of 90 degrees faces it to -X.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"

using namespace gh;
using namespace gh::test;

namespace {

// Gives these tests their own suite name. GoogleTest builds a new fixture for each test, engine
// included, so no object or tween carries over.
class TweenShapes : public TweenFixture {};

// A tolerance of zero asks for exact equality, used where a value must be set or left alone rather
// than arrived at by rounding sums.
void expectNear(const glm::vec3& got, const glm::vec3& want, float tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace

TEST_F(TweenShapes, AxisMoveLeavesTheOtherAxesToOthers) {
    GameObject& model = object("Truck1");
    model.transform().setPosition({0, 2, 3});
    // Only x may be written. A tween that stored the whole position at its start would put y back
    // to 2 and undo the lift made half-way.
    tweens().moveAxis(model, TweenAxis::X, 50.0f, 0.8f).ease(Ease::InOutBack);
    run(0.4);
    model.transform().translate({0, 1, 0});  // something else lifts it meanwhile
    run(0.4);
    expectNear(model.transform().position(), {50, 3, 3}, 1e-4f);
}

TEST_F(TweenShapes, LocalAxisMoveWorksInTheParentsSpace) {
    GameObject& hud = object("HUD");
    hud.transform().setPosition({100, 0, 0});
    hud.transform().setLocalScale(glm::vec3(2.0f));
    GameObject& pop = object("PopText", &hud.transform());
    pop.transform().setLocalPosition({0, 0, 5});
    tweens().moveAxis(pop, TweenAxis::Y, 350.0f, 0.8f, TweenSpace::Local).ease(Ease::InOutSine);
    run(0.4);
    // InOutSine is at one half at half time, so y is 175 of 350.
    expectNear(pop.transform().localPosition(), {0, 175, 5}, 1e-3f);
    run(0.4);
    expectNear(pop.transform().localPosition(), {0, 350, 5}, 1e-4f);
    // The parent's offset and scale apply on top: y is 350 * 2 = 700, z is 5 * 2 = 10, and x is
    // the parent's 100.
    expectNear(pop.transform().position(), {100, 700, 10}, 1e-3f);
}

TEST_F(TweenShapes, MoveFromStartsAwayAtOnceAndComesBackToItsPlace) {
    GameObject& title = object("Title");
    title.transform().setPosition({5, 0, 0});
    tweens().moveFrom(title, {5, 1500, 0}, 0.8f).delay(0.3f).ease(Ease::Spring);
    // No frame has run yet, so the starting place must be applied by the call itself, not by the
    // first update after the delay. Otherwise the title would show at its final place first.
    expectNear(title.transform().position(), {5, 1500, 0}, 1e-4f);
    run(0.3);
    expectNear(title.transform().position(), {5, 1500, 0}, 1e-4f);
    run(0.4);
    EXPECT_LT(title.transform().position().y, 1500.0f);
    run(0.4);
    expectNear(title.transform().position(), {5, 0, 0}, 1e-3f);
}

TEST_F(TweenShapes, ScaleFromGrowsFromNothingToTheScaleItHad) {
    GameObject& badge = object("Badge");
    badge.transform().setLocalScale({2, 2, 1});
    tweens().scaleFrom(badge, glm::vec3(0.0f), 0.5f).delay(0.2f).ease(Ease::OutBack);
    // The zero scale must hold through the delay too, or the badge would be seen at full size
    // before it grows.
    expectNear(badge.transform().localScale(), glm::vec3(0.0f), 0.0f);
    run(0.2);
    expectNear(badge.transform().localScale(), glm::vec3(0.0f), 0.0f);
    run(0.5);
    expectNear(badge.transform().localScale(), {2, 2, 1}, 1e-5f);
}

TEST_F(TweenShapes, EulerRotationTurnsEachAngleTheShortWay) {
    GameObject& plane = object("Plane");
    GameObject& body = object("Body", &plane.transform());
    body.transform().setLocalEulerAngles({0, 0, 30});
    // From 30 to 330 is 300 degrees up or 60 down. The short way passes 0 at half time, while
    // plain interpolation of the numbers would be at 180.
    tweens().rotateTo(body, glm::vec3(0, 0, 330), 5.0f, TweenSpace::Local);
    run(2.5);
    EXPECT_LT(angleBetween(body.transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
    run(2.5);
    EXPECT_LT(angleBetween(body.transform().localRotation(), eulerDegrees({0, 0, 330})), 0.01f);
}

TEST_F(TweenShapes, EulerRotationChangesOnlyTheAnglesThatDiffer) {
    GameObject& cam = object("OrbitCam");
    cam.transform().setEulerAngles({20, 0, 0});
    // Reading the angles back from the camera makes x and z of the target equal to where it
    // starts, leaving y as the one angle to turn.
    glm::vec3 target = cam.transform().eulerAngles();
    target.y = 180.0f;
    tweens().rotateTo(cam, target, 20.0f).delay(0.8f);
    run(10.8);
    // After the 0.8 s delay, 10 of 20 s have passed, half of 180 degrees. Both ways round are
    // equally long, so either sign is accepted.
    EXPECT_NEAR(std::abs(cam.transform().eulerAngles().y), 90.0f, 0.05f);
    EXPECT_NEAR(cam.transform().eulerAngles().x, 20.0f, 0.05f);
    run(10.0);
    EXPECT_LT(angleBetween(cam.transform().rotation(), eulerDegrees({20, 180, 0})), 0.01f);
}

TEST_F(TweenShapes, RotationToAQuaternionSlerps) {
    GameObject& box = object();
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    tweens().rotateTo(box, quarter, 1.0f);
    run(0.5);
    EXPECT_NEAR(angleBetween(box.transform().rotation(), glm::quat(1, 0, 0, 0)), 45.0f, 0.01f);
    run(0.5);
    EXPECT_LT(angleBetween(box.transform().rotation(), quarter), 0.01f);
}

TEST_F(TweenShapes, RotationByDegreesGoesPastAFullTurn) {
    GameObject& wheel = object("Wheel");
    // The end pose of 720 degrees equals the start pose, so interpolating between the two
    // rotations would not move at all; the angle itself has to be tweened. At 360 degrees a
    // second, 0.25 s gives 90 degrees, and 0.75 s gives 270.
    tweens().rotateBy(wheel, {0, 1, 0}, 720.0f, 2.0f);
    run(0.25);
    expectNear(wheel.transform().forward(), {-1, 0, 0}, 1e-4f);
    run(0.5);
    expectNear(wheel.transform().forward(), {1, 0, 0}, 1e-4f);
    run(0.25);
    expectNear(wheel.transform().forward(), {0, 0, -1}, 1e-4f);  // one full turn
    run(0.25);
    expectNear(wheel.transform().forward(), {-1, 0, 0}, 1e-4f);  // and on into the second
    run(0.75);
    expectNear(wheel.transform().forward(), {0, 0, -1}, 1e-4f);
}

TEST_F(TweenShapes, RotationByDegreesAboutWorldOrOwnAxis) {
    struct Case {
        TweenSpace space;
        glm::vec3 forward;
    };
    // The object faces -X (yawed 90); a pitch about world X leaves that alone, about its own X
    // (its right side) it tips the nose up.
    const Case cases[] = {{TweenSpace::World, {-1, 0, 0}}, {TweenSpace::Local, {0, 1, 0}}};
    for (const Case& c : cases) {
        // A new box for each case, so the second does not start from the pose the first ended in.
        GameObject& box = object();
        box.transform().setEulerAngles({0, 90, 0});
        tweens().rotateBy(box, {1, 0, 0}, 90.0f, 1.0f, c.space);
        run(1.0);
        expectNear(box.transform().forward(), c.forward, 1e-4f);
    }
}

TEST_F(TweenShapes, PathPassesThroughEveryPointAtAnEvenSpeed) {
    GameObject& flyer = object("Flyer");
    flyer.transform().setPosition({-50, 0, 0});
    const std::vector<glm::vec3> points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    tweens().path(flyer, points, 4.0f).ease(Ease::Linear);
    run(1.0 / 60);
    // The flyer stood at x = -50, so being near the first point after one frame shows that the
    // path begins at its own first point, not at the object. At about 5 units a second one frame
    // covers under 0.1.
    EXPECT_LT(glm::distance(flyer.transform().position(), points[0]), 0.3f);
    // Both legs are the same length, so half time is at the corner.
    run(2.0 - 1.0 / 60);
    EXPECT_LT(glm::distance(flyer.transform().position(), points[1]), 0.05f);
    glm::vec3 last = flyer.transform().position();
    std::vector<float> steps;
    for (int i = 0; i < 4; ++i) {
        run(0.5);
        steps.push_back(glm::distance(flyer.transform().position(), last));
        last = flyer.transform().position();
    }
    // The four half-second samples span the second leg, about 2.5 units each; a path timed by its
    // curve parameter rather than by distance could vary more than 5 percent.
    for (float s : steps) EXPECT_NEAR(s, steps.front(), 0.05f * steps.front());
    expectNear(flyer.transform().position(), points[2], 1e-5f);
}

TEST_F(TweenShapes, OrientToPathFacesTheWayOfTravelEvenGoingBack) {
    GameObject& plane = object("Plane");
    const std::vector<glm::vec3> points = {{0, 0, 0}, {0, 0, -10}, {0, 0, -20}};
    tweens().path(plane, points, 1.0f).orientToPath().pingPong().repeat(2);
    run(0.5);
    expectNear(plane.transform().position(), {0, 0, -10}, 1e-3f);
    expectNear(plane.transform().forward(), {0, 0, -1}, 1e-4f);
    // The time is now 1.5 s, half-way through the return run: the same place as at 0.5 s, but
    // facing the other way.
    run(1.0);
    expectNear(plane.transform().position(), {0, 0, -10}, 1e-3f);
    expectNear(plane.transform().forward(), {0, 0, 1}, 1e-4f);
}

TEST_F(TweenShapes, OrientToPathFollowsACorner) {
    GameObject& plane = object("Plane");
    const std::vector<glm::vec3> points = {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}};
    tweens().path(plane, points, 2.0f).orientToPath();
    run(0.25);
    EXPECT_GT(glm::dot(plane.transform().forward(), glm::vec3(1, 0, 0)), 0.9f);
    // This brings the time to 1.5 of 2 s, well into the second leg. A dot product above 0.9 allows
    // about 25 degrees off, since the turn at the corner need not be sharp.
    run(1.25);
    EXPECT_GT(glm::dot(plane.transform().forward(), glm::vec3(0, 0, 1)), 0.9f);
}

TEST_F(TweenShapes, PathOfOnePointStaysThereAndEmptyPathIsRefused) {
    GameObject& a = object("A");
    // One point gives no direction of travel, so orienting must not disturb the position.
    tweens().path(a, std::vector<glm::vec3>{{3, 4, 5}}, 1.0f).orientToPath();
    run(0.5);
    expectNear(a.transform().position(), {3, 4, 5}, 0.0f);
    GameObject& b = object("B");
    TweenHandle h = tweens().path(b, std::vector<glm::vec3>{}, 1.0f);
    EXPECT_FALSE(h.running());
    // The whole log line is compared, object name included, so rewording the message breaks this
    // test.
    EXPECT_TRUE(logged("tween path with no points on B"));
}

TEST_F(TweenShapes, LookUpdateClosesInOnTheTargetOverItsSmoothingTime) {
    GameObject& plane = object("Plane");
    const glm::vec3 target{10, 0, 0};  // a quarter turn to the right of its nose
    auto remaining = [&] {
        const glm::vec3 f = plane.transform().forward();
        // The target's own direction serves here because the plane stays at the origin. The clamp
        // matters when the two nearly agree: a dot product rounded just above 1 would make acos
        // return NaN.
        return glm::degrees(std::acos(std::clamp(glm::dot(f, glm::normalize(target)), -1.0f, 1.0f)));
    };
    for (int i = 0; i < 6 * FramesPerSecond; ++i) {
        run(1.0 / 60);
        tweens().lookUpdate(plane, target, 6.0f);
    }
    // Six seconds is one smoothing time, which leaves 1/e of the angle: 90 degrees shrink to about
    // 33.
    EXPECT_NEAR(remaining(), 90.0f * std::exp(-1.0f), 0.5f);
    for (int i = 0; i < 60 * FramesPerSecond; ++i) {
        run(1.0 / 60);
        tweens().lookUpdate(plane, target, 6.0f);
    }
    EXPECT_LT(remaining(), 0.1f);
}

TEST_F(TweenShapes, LookUpdateStandsStillWhileTimeIsFrozen) {
    GameObject& plane = object("Plane");
    // Set before the frame runs, so that the frame lookUpdate follows has no game time in it. The
    // facing must then match exactly.
    engine.time().setTimeScale(0.0f);
    run(1.0 / 60);
    tweens().lookUpdate(plane, {10, 0, 0}, 6.0f);
    expectNear(plane.transform().forward(), {0, 0, -1}, 0.0f);
}

TEST_F(TweenShapes, LookUpdateInLocalAxesStillEndsFacingTheTarget) {
    GameObject& carrier = object("Carrier");
    // The carrier is turned and moved so that local and world axes differ; a world rotation stored
    // as a local one would end 90 degrees off.
    carrier.transform().setEulerAngles({0, 90, 0});
    carrier.transform().setPosition({5, 0, 5});
    GameObject& plane = object("Plane", &carrier.transform());
    const glm::vec3 target{5, 10, -20};
    for (int i = 0; i < 60 * FramesPerSecond; ++i) {
        run(1.0 / 60);
        tweens().lookUpdate(plane, target, 3.0f, TweenSpace::Local);
    }
    const glm::vec3 want = glm::normalize(target - plane.transform().position());
    // Sixty seconds is twenty smoothing times, so hardly any angle remains; 0.9999 allows about
    // 0.8 degrees.
    EXPECT_GT(glm::dot(plane.transform().forward(), want), 0.9999f);
}
