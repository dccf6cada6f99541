/*
 * Runs short scripts against a live engine and checks the exit code, the printed message and the
 * state they leave behind. The fixture registers the core and scene commands on one runner, lays a
 * 60 m ground with a navmesh and supplies a single prefab. In these tests 0 means the script
 * passed, 1 that an expectation didn't hold, and 2 that a line could not be carried out as
 * written.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TestEngine.h"
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

using namespace gh;

namespace {

// A component for scripts to read, set and call. They reach it by the names given in `reflect`, so
// `A:Counter.level` in a script depends on the string there and not on the C++ member.
class Counter : public Component {
    GH_COMPONENT(Counter)
public:
    int hits = 0;
    float level = 0.0f;
    void Hit() { ++hits; }
    void reflect(Reflect& r) override {
        r.field("hits", hits);
        r.field("level", level);
        r.op("Hit", &Counter::Hit);
    }
};

// One script line, how the run ends and what it prints (empty: anything).
struct LineCase {
    const char* line;
    int exitCode;
    const char* message;
};

class SceneCommands : public ::testing::Test {
protected:
    // Each line runs as a script of its own on the same engine, so what one line changes is seen
    // by the next. An empty message is found at position 0 of any text and so always passes.
    void checkLines(std::initializer_list<LineCase> cases) {
        for (const LineCase& c : cases) {
            EXPECT_EQ(run(std::string(c.line) + "\n"), c.exitCode) << c.line << "\n" << err;
            EXPECT_NE(err.find(c.message), std::string::npos) << c.line << "\n" << err;
        }
    }
    void SetUp() override {
        gh::test::setUpEngine(e, {gh::ServiceSlot::Physics, gh::ServiceSlot::Nav});
        addCoreCommands(runner);
        addSceneCommands(runner);
        GameObject& ground = e.createObject("Ground");
        NavMeshSurface& s = ground.addComponent<NavMeshSurface>();
        s.shape = NavMeshSurface::Shape::Plane;
        s.size = {60.0f, 1.0f, 60.0f};
        // Has to come after the ground is complete, since the mesh is built from the surfaces
        // present at this moment.
        e.nav().rebuild(e);
        // "Zombie" prefabs are one tagged object with an animator.
        e.setPrefabSource([](Engine& engine, const std::string& prefab, std::string& error) -> GameObject* {
            if (prefab != "zombies/Walker") {
                error = "no prefab " + prefab;
                return nullptr;
            }
            GameObject& o = engine.createObject("Walker");
            o.tag = "EnemyZombie";
            // `Anim` starts at 2, the value that `expect anim W1 Anim 2` reads back.
            o.addComponent<Animator>().integers.push_back({"Anim", 2});
            return &o;
        });
    }
    // Returns the exit code and leaves the printed errors in `err`, replacing those of the run
    // before. Check `err` before calling this again.
    int run(const std::string& text) {
        testing::internal::CaptureStderr();
        const int code = runner.runText(text, "t");
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    Engine e;
    // Declared after `e`, which it refers to, so the engine is built first and destroyed last.
    ScriptRunner runner{e, 1.0 / 60.0, [this] { e.frameSeconds(1.0 / 60.0); }};
    std::string err;
};

}  // namespace

// With two counters alive, the bare `Counter.hits` is refused and not settled by picking one. The
// value 2.5 is exact in binary, so it can be compared with no tolerance.
TEST_F(SceneCommands, AComponentIsNamedByItsObjectWhenSeveralExist) {
    Counter& a = e.createObject("A").addComponent<Counter>();
    Counter& b = e.createObject("B").addComponent<Counter>();
    EXPECT_EQ(run("set A:Counter.level 2.5\ncall B:Counter.Hit\nexpect field A:Counter.level 2.5\n"
                  "expect field B:Counter.hits 1\nexpect field A:Counter.hits 0\n"),
              0)
        << err;
    EXPECT_EQ(a.level, 2.5f);
    EXPECT_EQ(b.hits, 1);
    checkLines({
        {"expect field Counter.hits 0", 2, "2 active Counter components"},
        {"expect field C:Counter.hits 0", 2, "no object \"C\""},
        {"expect field A:Animator.poseParameter Anim", 2, "A has no Animator"},
        {"set :Counter.hits 1", 2, "expected COMPONENT.MEMBER"},
        {"expect field A:Counter.level above 3", 1, "expected: above 3"},
        {"expect field A:Counter.level below 3", 0, ""},
        {"expect field B:Counter.hits above 0", 0, ""},
        {"expect field B:Counter.hits below 1", 1, "found:    1"},
        {"expect field A:Counter.level nearly 3", 2, "above or below"},
    });
}

// W1 at (3, 0, -4) and W2 at the origin are exactly 5 m apart, hence the limits 4.9 and 5.1. In
// the table, the count of 2 comes after two refused spawns, so it also shows that these left no
// tagged object behind.
TEST_F(SceneCommands, SpawnMakesANamedCopyAndCountsSeeIt) {
    EXPECT_EQ(run("expect count EnemyZombie 0\nspawn zombies/Walker W1 3 0 -4\nspawn zombies/Walker W2 0 0 0\n"
                  "expect count EnemyZombie 2\nexpect anim W1 Anim 2\nexpect distance W1 W2 below 5.1\n"
                  "expect distance W1 W2 above 4.9\n"),
              0)
        << err;
    GameObject* w1 = e.find("W1");
    ASSERT_NE(w1, nullptr);
    EXPECT_EQ(w1->transform().position(), glm::vec3(3, 0, -4));
    EXPECT_EQ(w1->transform().parent(), nullptr);
    checkLines({
        {"spawn zombies/Nobody N 0 0 0", 2, "cannot make prefab \"zombies/Nobody\""},
        {"spawn zombies/Walker N 0 zero 0", 2, "needs a prefab, a name and three numbers"},
        {"expect count EnemyZombie 3", 1, "found:    2"},
        {"expect anim W1 Anim 0", 1, "found:    2"},
        {"expect anim Ground Anim 0", 2, "Ground has no Animator"},
        {"expect distance W1 W2 below 4", 1, "found:    5 m"},
        {"expect distance W1 W2 near 4", 2, "above or below"},
    });
}

TEST_F(SceneCommands, PlaceStopsABodyAndPutsAnAgentOnTheNavmesh) {
    GameObject& ball = e.createObject("Ball");
    ball.addComponent<SphereCollider>();
    RigidBody& body = ball.addComponent<RigidBody>();
    // With gravity on, the frame after `place` would give the ball a new downward speed, and the
    // exact comparison with zero velocity would fail.
    body.useGravity = false;
    GameObject& walker = e.createObject("Walker");
    NavMeshAgent& agent = walker.addComponent<NavMeshAgent>();
    ASSERT_EQ(run("frames 1\n"), 0) << err;
    body.setVelocity({5, 0, 0});
    agent.setDestination({20, 0, 20});
    // The frame after placing is what exposes leftover motion. At 5 m/s the ball would drift about
    // 0.08 m in 1/60 s, well over the 0.01 m allowed below.
    ASSERT_EQ(run("place Ball 4 2 -6 90\nplace Walker -10 0 10\nframes 1\n"), 0) << err;
    EXPECT_LT(glm::distance(ball.transform().position(), glm::vec3(4, 2, -6)), 0.01f);
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
    EXPECT_NEAR(ball.transform().eulerAngles().y, 90.0f, 0.1f);
    // Warped onto the mesh there, walking on from the new place.
    EXPECT_LT(glm::distance(walker.transform().position(), glm::vec3(-10, 0, 10)), 0.5f);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_EQ(run("place Ball 1 2\n"), 2);
    EXPECT_NE(err.find("usage: place OBJECT X Y Z [YAW]"), std::string::npos) << err;
}

// The scale is changed on the engine directly, between scripts, so the command has to read the
// current value. A wrong value is a failed expectation, code 1, and prints what was found.
TEST_F(SceneCommands, TheTimeScaleIsChecked) {
    EXPECT_EQ(run("expect timescale 1\n"), 0) << err;
    e.time().setTimeScale(0.0f);
    EXPECT_EQ(run("expect timescale 1\n"), 1);
    EXPECT_NE(err.find("found:    0"), std::string::npos) << err;
    EXPECT_EQ(run("expect timescale 0\n"), 0) << err;
}
