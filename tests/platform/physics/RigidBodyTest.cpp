/*
 * Drops, pushes, switches and casts rays at bodies in a small scene and checks where they end up,
 * mostly against heights and distances worked out from the shapes' sizes. A test usually builds
 * its scene, runs enough steps for motion to settle, and compares positions within a small
 * tolerance. The expected numbers take a step to be 1/60 s, so 60 steps are one second. The
 * determinism test at the end builds engines of its own, because it needs two separate runs to
 * compare.
 */
#include <cstring>

#include "PhysicsFixture.h"
#include "TestEngine.h"
#include "platform/mesh/MeshPrimitives.h"
#include "platform/physics/MeshCollider.h"

namespace gh::test {

using RigidBodyTest = PhysicsFixture;

TEST_F(RigidBodyTest, FallingBoxComesToRestOnTheGround) {
    ground();
    RigidBody& b = box("Box", {0, 3, 0});
    steps(180);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(b.velocity()), 0.0f, 0.05f);
}

// Each shape dropped on the ground settles with its origin at the height its size says.
struct RestCase {
    const char* name;
    std::function<void(GameObject&)> build;
    float restHeight;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one PhysicsFixture already has.
class ShapeRestTest : public PhysicsFixture, public ::testing::WithParamInterface<RestCase> {};

TEST_P(ShapeRestTest, SettlesAtItsHeight) {
    ground();
    GameObject& o = engine.createObject(GetParam().name);
    o.transform().setPosition({0, 3, 0});
    GetParam().build(o);
    RigidBody& b = o.addComponent<RigidBody>();
    // Rotation is frozen so that the shape lands the way it was built: a standing capsule that
    // toppled would rest at its radius, not at half its height.
    b.setFreezeRotation(true);
    steps(180);
    EXPECT_NEAR(o.transform().position().y, GetParam().restHeight, 0.03f);
}

// Each height is the distance from the object's origin down to the lowest point of its shape: 2 /
// 2 = 1 for the tall box, 0.5 * 2 = 1 for the scaled sphere, 1.8 / 2 = 0.9 for the standing
// capsule. The lambda at the end turns the case names into test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRestTest,
    ::testing::Values(
        RestCase{"TallBox", [](GameObject& o) { o.addComponent<BoxCollider>().size = {1, 2, 1}; }, 1.0f},
        RestCase{"OffsetBox",
                 [](GameObject& o) {
                     auto& b = o.addComponent<BoxCollider>();
                     // Raising the centre by half the box's height puts its bottom face at the
                     // origin, hence a rest height of 0.
                     b.center = {0, 0.5f, 0};
                 },
                 0.0f},
        RestCase{"Sphere", [](GameObject& o) { o.addComponent<SphereCollider>().radius = 0.7f; }, 0.7f},
        RestCase{"ScaledSphere",
                 [](GameObject& o) {
                     o.transform().setLocalScale({1, 2, 1});  // the largest axis scales the radius
                     o.addComponent<SphereCollider>().radius = 0.5f;
                 },
                 1.0f},
        RestCase{"StandingCapsule", [](GameObject& o) { o.addComponent<CapsuleCollider>().height = 1.8f; }, 0.9f},
        RestCase{"LyingCapsule",
                 [](GameObject& o) {
                     auto& c = o.addComponent<CapsuleCollider>();
                     // Lying along X, the capsule touches the ground with its side, so only the
                     // radius sets the height and the length does not matter.
                     c.direction = CapsuleCollider::X;
                     c.radius = 0.4f;
                 },
                 0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

// Static triangle meshes hold a box up whether named in data or given in code.
TEST_F(RigidBodyTest, MeshCollidersHoldBodiesUp) {
    // The pad's surface is at y = 0, so its box rests at 0.5. The block is 2 high around its
    // origin, so its top is at 1 and its box rests at 1.5. They stand 20 apart so that neither
    // pair touches the other.
    GameObject& pad = engine.createObject("Pad");
    MeshCollider& named = pad.addComponent<MeshCollider>();
    named.primitive = "plane";
    named.size = {10, 0, 10};
    GameObject& block = engine.createObject("Block");
    block.transform().setPosition({20, 0, 0});
    block.addComponent<MeshCollider>().setMesh(MeshPrimitives::box({4, 2, 4}, 2));
    RigidBody& onPad = box("OnPad", {0, 2, 0});
    RigidBody& onBlock = box("OnBlock", {20, 3, 0});
    steps(180);
    EXPECT_NEAR(onPad.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(onBlock.transform().position().y, 1.5f, 0.05f);
}

TEST_F(RigidBodyTest, MeshColliderWithoutAMeshSaysSoAndHoldsNothing) {
    GameObject& pad = engine.createObject("Pad");
    // No mesh goes by this name. The collider must then hold nothing and write a log line, rather
    // than stop the run.
    pad.addComponent<MeshCollider>().primitive = "teapot";
    RigidBody& b = box("Box", {0, 1, 0});
    steps(60);
    // The box starts at y = 1; ending below -1 means it went through the level of the pad instead
    // of settling on it.
    EXPECT_LT(b.transform().position().y, -1.0f);
    bool said = false;
    // Matching at position 0 requires the line to begin with the object's name, which tells the
    // reader which collider is at fault.
    for (const LogLine& l : engine.log().lines()) said |= l.text.find("Pad: MeshCollider has no usable mesh") == 0;
    EXPECT_TRUE(said);
}

TEST_F(RigidBodyTest, ScaleOfTheObjectScalesItsShape) {
    ground();
    RigidBody& b = box("Big", {0, 3, 0});
    b.transform().setLocalScale(glm::vec3(2.0f));
    // box() added the collider while the scale was still 1, so the shape is refreshed after the
    // change. The cube is then 2 high and rests at 2 / 2 = 1.
    b.getComponent<BoxCollider>()->refreshShape();
    steps(180);
    EXPECT_NEAR(b.transform().position().y, 1.0f, 0.03f);
}

TEST_F(RigidBodyTest, ChildCollidersBelongToTheNearestBody) {
    ground();
    GameObject& root = engine.createObject("Root");
    root.transform().setPosition({0, 4, 0});
    RigidBody& body = root.addComponent<RigidBody>();
    GameObject& child = engine.createObject("Foot", &root.transform());
    child.transform().setLocalPosition({0, -1, 0});
    // The collider sits on the child and the body on the parent, so the body has to find a shape
    // that is not on its own object.
    child.addComponent<BoxCollider>();
    steps(180);
    ASSERT_EQ(body.colliders().size(), 1u);
    // The body's origin hangs one unit above its child's box, which rests on the ground.
    EXPECT_NEAR(root.transform().position().y, 1.5f, 0.03f);
    EXPECT_NEAR(child.transform().position().y, 0.5f, 0.03f);
}

TEST_F(RigidBodyTest, CollidersFollowTheirBodyInAndOut) {
    GameObject& o = engine.createObject("Late");
    SphereCollider& sphere = o.addComponent<SphereCollider>();
    steps(1);  // static for now
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
    RigidBody& b = o.addComponent<RigidBody>();
    steps(1);
    EXPECT_EQ(b.colliders().size(), 1u);
    EXPECT_EQ(sphere.attachedRigidbody(), &b);
    // No step follows before the checks: disabling the body must let go of the collider at once.
    // The collider stays in the world without a body, as it was before the body was added.
    b.setEnabled(false);
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
    EXPECT_TRUE(sphere.inWorld());
    EXPECT_TRUE(b.colliders().empty());
}

TEST_F(RigidBodyTest, CapsulePushedForOneStepMovesOff) {
    ground().getComponent<PlaneCollider>()->friction = 0.0f;
    GameObject& z = engine.createObject("Zombie");
    z.transform().setPosition({0, 1.0f, 0});
    z.addComponent<CapsuleCollider>().friction = 0.0f;  // nothing but the push changes its speed
    RigidBody& b = z.addComponent<RigidBody>();
    b.mass = 70.0f;
    b.setFreezeRotation(true);
    // The capsule settles before the start position is taken, so that the landing does not mix
    // with the push.
    steps(60);
    const glm::vec3 start = z.transform().position();

    b.addForce({1800.0f, 0, 0});
    steps(1);
    const float afterPush = b.velocity().x;
    // 1800 N on 70 kg gives 25.7 m/s², and over one step of 1/60 s that makes about 0.429 m/s.
    EXPECT_NEAR(afterPush, 1800.0f / 70.0f / 60.0f, 1e-3f);
    steps(30);
    // The force lasted one step only: the speed stays what that step gave.
    EXPECT_NEAR(b.velocity().x, afterPush, 1e-3f);
    // The start was taken before the push. The push step counts as half a step, since the speed
    // rises from 0 during it, and the 30 steps after it count in full: 0.429 * 30.5 / 60 is about
    // 0.218 m.
    EXPECT_NEAR(z.transform().position().x - start.x, afterPush * 30.5f / 60.0f, 0.01f);
    EXPECT_NEAR(z.transform().up().y, 1.0f, 1e-4f);
}

TEST_F(RigidBodyTest, ABodyCoastsAlongItsVelocityWithItsFacingKept) {
    // Bodies that cannot turn take a shorter way through the step than those that can: both
    // must end where their velocity takes them, facing as they started.
    physics().setGravity({0, 0, 0});
    const glm::quat facing = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    const glm::vec3 v{2.0f, 0.0f, 1.0f};
    for (bool frozen : {true, false}) {
        RigidBody& b = box(frozen ? "Frozen" : "Free", {0, 5, 0});
        b.transform().setRotation(facing);
        const glm::vec3 ahead = b.transform().forward();
        b.setFreezeRotation(frozen);
        b.angularDrag = 0.0f;
        steps(1);
        b.setVelocity(v);
        const glm::vec3 start = b.transform().position();
        steps(30);
        const glm::vec3 moved = b.transform().position() - start;
        // 30 steps are 0.5 s, so the body should have moved by v * 0.5 = (1, 0, 0.5).
        EXPECT_NEAR(glm::length(moved - v * 0.5f), 0.0f, 1e-4f) << b.gameObject().name;
        EXPECT_NEAR(glm::dot(b.transform().forward(), ahead), 1.0f, 1e-6f) << b.gameObject().name;
        // The next box starts at the same point, and this one has moved only about 1.1 m from
        // there, close enough to overlap it. It is put away so that they cannot push each other.
        b.gameObject().setActive(false);
    }
}

TEST_F(RigidBodyTest, KinematicSwitchStopsTheBodyWhereItIs) {
    physics().setGravity({0, 0, 0});
    RigidBody& b = box("Slider", {0, 0, 0});
    steps(1);
    b.setVelocity({5, 0, 0});
    steps(30);
    b.isKinematic = true;
    // The flag is followed by one step before the position is read, so that the switch has taken
    // effect and the exact comparison below is fair.
    steps(1);
    const glm::vec3 stopped = b.transform().position();
    // 30 steps at 5 m/s cover about 2.5 m; the lower bound only shows that the body was really
    // moving before the switch.
    EXPECT_GT(stopped.x, 2.0f);
    steps(30);
    EXPECT_EQ(b.transform().position(), stopped);
    EXPECT_EQ(b.velocity(), glm::vec3(0.0f));

    // While kinematic it follows its Transform; switched back it starts at rest.
    b.transform().setPosition({10, 0, 0});
    steps(2);
    b.isKinematic = false;
    // Gravity is off, so only a velocity left over from before the switch could move the body. The
    // old 5 m/s would carry it about 0.83 m in these 10 steps.
    steps(10);
    EXPECT_NEAR(b.transform().position().x, 10.0f, 1e-4f);
}

TEST_F(RigidBodyTest, MovingTheTransformTeleportsADynamicBody) {
    ground();
    RigidBody& b = box("Box", {0, 0.5f, 0});
    steps(30);
    // The position written from outside must win over the simulated one near x = 0. The ground
    // plane reaches this far, so the box stays supported.
    b.transform().setPosition({20, 0.5f, 0});
    steps(30);
    EXPECT_NEAR(b.transform().position().x, 20.0f, 0.01f);
}

TEST_F(RigidBodyTest, NothingStepsWhileTimeStandsStill) {
    RigidBody& b = box("Box", {0, 5, 0});
    engine.time().setTimeScale(0.0f);
    steps(30);
    EXPECT_EQ(physics().stepCount(), 0);
    EXPECT_EQ(b.transform().position(), glm::vec3(0, 5, 0));
    engine.time().setTimeScale(1.0f);
    steps(30);
    // Exactly 30 steps: the frames that passed while time stood still are not caught up later.
    EXPECT_EQ(physics().stepCount(), 30);
    EXPECT_LT(b.transform().position().y, 5.0f);
}

TEST_F(RigidBodyTest, DisabledColliderNoLongerHoldsABodyUp) {
    GameObject& shelf = engine.createObject("Shelf");
    BoxCollider& shelfBox = shelf.addComponent<BoxCollider>();
    shelfBox.size = {4, 1, 4};
    RigidBody& b = box("Box", {0, 1.0f, 0});
    steps(60);
    // The shelf is 1 high around the origin, so its top is at 0.5 and the box rests at 0.5 + 0.5 =
    // 1.
    EXPECT_NEAR(b.transform().position().y, 1.0f, 0.03f);
    // The box has been lying still for a while; losing its support must set it moving again
    // without any push.
    shelfBox.setEnabled(false);
    steps(60);
    EXPECT_LT(b.transform().position().y, -1.0f);
}

TEST_F(RigidBodyTest, RaycastFindsTheNearestSolidColliderAndSkipsTriggers) {
    ground();
    GameObject& t = engine.createObject("Trigger");
    t.transform().setPosition({0, 5, 0});
    t.addComponent<BoxCollider>().isTrigger = true;
    RigidBody& b = box("Box", {0, 2, 0});
    // Kinematic, so gravity does not pull the box away from y = 2 and its top stays at 2.5. The
    // trigger at y = 5 lies above it on the same ray and would be met first if triggers counted.
    b.isKinematic = true;
    steps(1);
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &b.gameObject());
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
    // At x = 3 the ray passes beside both boxes and reaches the ground; the same ray turned
    // upwards meets nothing.
    ASSERT_TRUE(physics().raycast({3, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Ground");
    EXPECT_FALSE(physics().raycast({3, 10, 0}, {0, 1, 0}, 20.0f, hit));
}

TEST_F(RigidBodyTest, ARayMeetsAStaticBoxOnlyWhereItCrossesIt) {
    // A desert mesa's block, turned, and a high camera looking down past its top edge at a truck.
    GameObject& mesa = engine.createObject("Mesa");
    mesa.transform().setPosition({0.86f, 0, -50.69f});
    mesa.transform().setEulerAngles({0, 60, 0});
    auto& c = mesa.addComponent<BoxCollider>();
    c.size = {10, 7, 8};
    c.center = {0, 3.5f, 0};
    steps(1);
    // With its centre raised by 3.5, the block spans y = 0 to 7. Straight down from the camera the
    // top is 8.305 - 7 = 1.305 away. The side ray starts at z = -16.5 in the mesa's own space and
    // meets the face at z = -4, which is 12.5 on; the points are turned with the mesa, so its
    // rotation does not change that distance.
    const glm::vec3 camera(0.0252923965f, 8.30524158f, -55.9561195f), truck(-12.7296219f, 1.60480213f, -57.9554825f);
    const glm::vec3 belowCamera(camera.x, 0.5f, camera.z);
    const glm::vec3 sideFrom = mesa.transform().transformPoint({1.6f, 3.0f, -16.5f});
    const glm::vec3 sideTo = mesa.transform().transformPoint({1.6f, 3.0f, 0.0f});
    const struct {
        const char* what;
        glm::vec3 from, to;
        float hitAt;  // m from `from`; negative: no hit
    } cases[] = {
        // Over the top edge by almost a metre, either way.
        {"down past the top edge", camera, truck, -1.0f},
        {"up past the top edge", truck, camera, -1.0f},
        {"straight down onto the top", camera, belowCamera, 1.305f},
        {"into a side", sideFrom, sideTo, 12.5f},
    };
    for (const auto& k : cases) {
        RaycastHit hit;
        // The direction is passed at its full length, not normalized, while the expected hit
        // distances are in metres. The limit is the distance between the two points, so nothing
        // beyond the end point counts.
        const bool met = physics().raycastStatic(k.from, k.to - k.from, glm::length(k.to - k.from), hit);
        EXPECT_EQ(met, k.hitAt >= 0.0f) << k.what << ", met at " << hit.distance;
        if (met && k.hitAt >= 0.0f) EXPECT_NEAR(hit.distance, k.hitAt, 0.05f) << k.what;
    }
}

namespace {

// A pile of boxes and capsules, pushed about; returns every final position.
std::vector<glm::vec3> runPile() {
    Engine e(7);
    gh::test::setUpEngine(e, {gh::ServiceSlot::Physics});
    e.createObject("Ground").addComponent<PlaneCollider>();
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 12; ++i) {
        GameObject& o = e.createObject("B" + std::to_string(i));
        // The bodies start 1.1 apart in height with small sideways offsets, so they fall onto one
        // another and make many contacts. The last one starts at 1 + 11 * 1.1 = 13.1, which is why
        // the test can ask for it to end below 10.
        o.transform().setPosition({float(i % 3) * 0.7f, 1.0f + float(i) * 1.1f, float(i % 2) * 0.4f});
        o.transform().setEulerAngles({float(i) * 13.0f, float(i) * 29.0f, 0});
        if (i % 2) o.addComponent<CapsuleCollider>().height = 1.5f;
        else o.addComponent<BoxCollider>();
        bodies.push_back(&o.addComponent<RigidBody>());
    }
    for (int f = 0; f < 240; ++f) {
        // A push comes at frames 0, 20, up to 220: twelve pushes, one for each body in turn. It is
        // given before the frame so that this frame's step uses it.
        if (f % 20 == 0) bodies[size_t(f / 20) % bodies.size()]->addForce({300, 0, -150});
        e.frame(Time::FixedStepTicks);
    }
    std::vector<glm::vec3> out;
    for (RigidBody* b : bodies) out.push_back(b->transform().position());
    return out;
}

}  // namespace

TEST(PhysicsDeterminism, SameInputsGiveBitIdenticalPositions) {
    const auto a = runPile();
    const auto b = runPile();
    ASSERT_EQ(a.size(), b.size());
    // Comparing bytes is stricter than comparing floats: even 0.0 and -0.0 would differ. The size
    // check above must come first, because memcmp reads a.size() elements from both.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)), 0);
    // The pile really moved, or the comparison shows nothing.
    EXPECT_LT(a.back().y, 10.0f);
}

}  // namespace gh::test
