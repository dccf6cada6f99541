/*
 * Plays small scenes with walking agents frame by frame and checks where they stand, how far they
 * still have to go and whether they keep their path. Each test gives the world a function that
 * lays out ground, walls and agents; loading runs it, so the agent pointers it fills in are usable
 * only after the load. Destinations are set next, then frames are run for a fixed time or until a
 * condition holds, with a time limit. The tests cover steering and speed, agents held, shoved or
 * warped, missing or replaced ground, and crowds.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/geometric.hpp>

#include "NavWorld.h"

using namespace gh;
using gh::test::NavWorld;

namespace {

// Looks from above, so height is ignored and halfXZ.y is the half size along z. The comparisons
// are strict: a point right on the border counts as outside.
bool insideBox(const glm::vec3& p, const glm::vec2& halfXZ) {
    return std::abs(p.x) < halfXZ.x && std::abs(p.z) < halfXZ.y;
}

}  // namespace

TEST(NavMeshAgent, WalksRoundABoxToItsDestination) {
    NavWorld w;
    NavMeshAgent* a = nullptr;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::ground(e, 40, 40);
        NavWorld::obstacle(e, {0, 1, 0}, {2, 2, 12});
        a = &NavWorld::agent(e, {-8, 0, 0});
    }));
    const glm::vec3 goal(8, 0, 0);
    ASSERT_TRUE(a->setDestination(goal));
    // Even cutting the corners exactly, the way from (-8, 0) by (-1, 6) and (1, 6) to (8, 0) is
    // 9.2 + 2 + 9.2 = 20.4 m, so 18 leaves room for an estimate but not for the straight line.
    w.frame();
    // Along the path round the box, not the straight 16 m through it.
    EXPECT_GT(a->remainingDistance(), 18.0f);
    bool facedTheWay = false;
    // The condition doubles as a check on the whole walk: the box may not be entered at any point
    // where it is asked. The half sizes 1 and 6 are those of the 2 by 12 obstacle.
    const bool arrived = w.runUntil(20, [&] {
        const glm::vec3 p = a->transform().position();
        EXPECT_FALSE(insideBox(p, {1.0f, 6.0f})) << "at " << p.x << "," << p.z;
        const glm::vec3 v = a->velocity();
        // Below 1 m/s the direction says little, and a zero velocity cannot be normalized. A dot
        // product of 0.95 is about 18 degrees off, and one such moment is enough.
        if (glm::length(v) > 1.0f)
            facedTheWay = facedTheWay || glm::dot(a->transform().forward(), glm::normalize(v)) > 0.95f;
        return a->remainingDistance() < 0.5f;
    });
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(facedTheWay);
    EXPECT_LT(glm::distance(a->transform().position(), goal), 0.6f);
    EXPECT_TRUE(a->hasPath());
}

TEST(NavMeshAgent, WithoutADestinationTheRemainingDistanceIsZero) {
    NavWorld w;
    NavMeshAgent* a = nullptr;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::ground(e, 40, 40);
        a = &NavWorld::agent(e, {0, 0, 0});
    }));
    w.run(0.5f);
    EXPECT_EQ(a->remainingDistance(), 0.0f);
    EXPECT_FALSE(a->hasPath());

    ASSERT_TRUE(a->setDestination({10, 0, 0}));
    w.run(0.5f);
    EXPECT_GT(a->remainingDistance(), 5.0f);
    a->resetPath();
    // Checked before another frame runs: dropping the path has to show at once in both answers.
    EXPECT_EQ(a->remainingDistance(), 0.0f);
    EXPECT_FALSE(a->hasPath());
    // With its path gone it comes to a stop instead of walking on.
    w.run(1.0f);
    // The second before this lets the agent brake; from here on even a slow drift of a millimetre
    // fails.
    const glm::vec3 stopped = a->transform().position();
    w.run(1.0f);
    EXPECT_LT(glm::distance(a->transform().position(), stopped), 1e-3f);
}

TEST(NavMeshAgent, HeldAgentsStayPutAndWalkOnWhenReleased) {
    struct Case {
        const char* name;
        std::function<void(NavWorld&, NavMeshAgent&)> hold, release;
    };
    // Each way of holding is paired with its own undoing, because the same agent has to finish its
    // walk afterwards. The first two act on the agent, the last on the clock of the whole engine.
    const Case cases[] = {
        {"speed 0", [](NavWorld&, NavMeshAgent& a) { a.speed = 0; },
         [](NavWorld&, NavMeshAgent& a) { a.speed = 3.5f; }},
        {"stopped", [](NavWorld&, NavMeshAgent& a) { a.isStopped = true; },
         [](NavWorld&, NavMeshAgent& a) { a.isStopped = false; }},
        {"time scale 0", [](NavWorld& w, NavMeshAgent&) { w.engine.time().setTimeScale(0); },
         [](NavWorld& w, NavMeshAgent&) { w.engine.time().setTimeScale(1); }},
    };
    // Held on a frame the crowd steps and on one between its steps.
    for (int extraFrames = 0; extraFrames < 2; ++extraFrames)
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << extraFrames << " frames later");
        NavWorld w;
        NavMeshAgent* a = nullptr;
        ASSERT_TRUE(w.load([&](Engine& e) {
            NavWorld::ground(e, 40, 40);
            a = &NavWorld::agent(e, {-10, 0, 0});
        }));
        ASSERT_TRUE(a->setDestination({10, 0, 0}));
        w.run(1.0f);  // under way, at speed
        for (int i = 0; i < extraFrames; ++i) w.frame();
        c.hold(w, *a);
        // Taken right after the hold, with no frame between, so there is no allowance for braking:
        // an agent rolling on from full speed would break the 0.1 mm limit.
        const glm::vec3 held = a->transform().position();
        const float left = a->remainingDistance();
        w.run(2.0f);
        EXPECT_LT(glm::distance(a->transform().position(), held), 1e-4f);
        EXPECT_NEAR(a->remainingDistance(), left, 1e-3f);
        c.release(w, *a);
        // The destination is not set again, so the path must have outlived the hold.
        EXPECT_TRUE(w.runUntil(15, [&] { return a->remainingDistance() < 0.5f; }));
    }
}

TEST(NavMeshAgent, ItWalksOnEveryFrameAtItsSpeedWhateverTheFrameTime) {
    // The crowd steps at most 30 times a second; the frames between still move the agent.
    const float frameTimes[] = {1.0f / 60.0f, 1.0f / 144.0f, 1.0f / 20.0f};
    for (const float frame : frameTimes) {
        SCOPED_TRACE(testing::Message() << "frames of " << frame << " s");
        NavWorld w;
        NavMeshAgent* a = nullptr;
        ASSERT_TRUE(w.load([&](Engine& e) {
            NavWorld::ground(e, 60, 20);
            a = &NavWorld::agent(e, {-25, 0, 0});
        }));
        ASSERT_TRUE(a->setDestination({25, 0, 0}));
        const int64_t ticks = Time::toTicks(frame);
        // Worked back from the whole ticks, so that rounding the frame time does not show up as an
        // error in the measured speed.
        const float dt = float(ticks) / float(Time::TicksPerSecond);
        for (int i = 0; i < int(1.0f / dt); ++i) w.engine.frame(ticks);  // up to speed
        const float start = a->transform().position().x;
        float slowest = INFINITY, fastest = 0;
        for (int i = 0; i < int(2.0f / dt); ++i) {
            const float before = a->transform().position().x;
            w.engine.frame(ticks);
            // Speed along x over this single frame. An agent moved only on crowd steps would give
            // 0 here on the frames between them, and too much on the others.
            const float step = (a->transform().position().x - before) / dt;
            slowest = std::min(slowest, step);
            fastest = std::max(fastest, step);
            ASSERT_TRUE(w.onMesh(a->transform().position())) << "frame " << i;
        }
        // Single frames may stray by 40 percent, since steps and frames do not line up, but the
        // average over the two seconds has to be within 0.1 of the set speed.
        EXPECT_GT(slowest, 0.6f * a->speed);
        EXPECT_LT(fastest, 1.4f * a->speed);
        EXPECT_NEAR((a->transform().position().x - start) / (float(int(2.0f / dt)) * dt), a->speed, 0.1f);
        EXPECT_NEAR(a->transform().position().z, 0.0f, 0.05f);
    }
}

TEST(NavMeshAgent, AHundredAgentsAllArriveAndNeverLeaveTheMesh) {
    NavWorld w;
    std::vector<NavMeshAgent*> agents;
    std::vector<glm::vec3> goals;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::ground(e, 200, 200);
        for (int i = 0; i < 4; ++i)
            NavWorld::obstacle(e, {-50.0f + 33.0f * float(i), 1, 10.0f * float(i % 2)}, {6, 2, 30}, 20.0f * float(i));
        for (int i = 0; i < 100; ++i) {
            // One draw after the other: the order of a call's arguments differs between compilers.
            const float z = e.random().range(-95.0f, 95.0f);
            const float x = e.random().range(-95.0f, 95.0f);
            const glm::vec3 start(x, 0, z);
            agents.push_back(&NavWorld::agent(e, start, 8.0f));
            // Inside braces the draws run from left to right by the rules of the language, so here
            // they need no variables of their own.
            goals.push_back({e.random().range(-95.0f, 95.0f), 0, e.random().range(-95.0f, 95.0f)});
        }
    }));
    // Nothing keeps a drawn start clear of the walls, yet all hundred agents have to count as on
    // the mesh.
    ASSERT_EQ(w.nav().agentsOnMesh(), 100);
    for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->setDestination(goals[i]));
    std::vector<bool> arrived(agents.size(), false);
    int offMesh = 0;
    const bool all = w.runUntil(60, [&] {
        bool every = true;
        // Runs through all agents without stopping at the first one still walking, as each also
        // has to be checked against the mesh.
        for (size_t i = 0; i < agents.size(); ++i) {
            if (!w.onMesh(agents[i]->transform().position())) ++offMesh;
            // Once arrived stays arrived: an agent nudged off its goal by others later on is not
            // counted as missing.
            arrived[i] = arrived[i] || agents[i]->remainingDistance() < 0.5f;
            every = every && arrived[i];
        }
        return every;
    });
    EXPECT_TRUE(all) << std::count(arrived.begin(), arrived.end(), false) << " agents never arrived";
    EXPECT_EQ(offMesh, 0);
}

TEST(NavMeshAgent, AnAgentMadeMidSceneWalksAndGoesWithItsObject) {
    NavWorld w;
    // Stands in for stored prefabs: whatever name is asked for, it builds a bare object with an
    // agent on it.
    w.engine.setPrefabSource([](Engine& e, const std::string&, std::string&) {
        GameObject& o = e.createObject("Walker");
        o.addComponent<NavMeshAgent>();
        return &o;
    });
    ASSERT_TRUE(w.load([](Engine& e) { NavWorld::ground(e, 40, 40); }));
    w.run(0.5f);
    GameObject* made = w.engine.instantiate("Walker", {5, 0, 5}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(made, nullptr);
    auto* a = made->getComponent<NavMeshAgent>();
    ASSERT_NE(a, nullptr);
    // No frame has run since the object was made, so the agent must join the mesh while it is
    // being instantiated.
    EXPECT_EQ(w.nav().agentsOnMesh(), 1);
    ASSERT_TRUE(a->setDestination({-5, 0, -5}));
    EXPECT_TRUE(w.runUntil(10, [&] { return a->remainingDistance() < 0.5f; }));
    EXPECT_LT(glm::distance(made->transform().position(), glm::vec3(-5, 0, -5)), 0.6f);

    made->setActive(false);
    // Switching the object off and on changes the count at once, whereas after destroy the test
    // gives the engine a frame before it looks.
    EXPECT_EQ(w.nav().agentsOnMesh(), 0);
    made->setActive(true);
    EXPECT_EQ(w.nav().agentsOnMesh(), 1);
    w.engine.destroy(*made);
    w.frame();
    EXPECT_EQ(w.nav().agentsOnMesh(), 0);
}

TEST(NavMeshAgent, AnObjectMovedFromOutsideWalksOnFromThere) {
    NavWorld w;
    NavMeshAgent* a = nullptr;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::ground(e, 40, 40);
        NavWorld::obstacle(e, {0, 1, 4}, {30, 2, 2});  // a wall along the agent's left
        a = &NavWorld::agent(e, {-10, 0, 0});
    }));
    ASSERT_TRUE(a->setDestination({10, 0, 0}));
    w.run(1.0f);

    // Shoves, as a physics body gives: the agent keeps its path and its pace, and stays out
    // of the wall.
    const float before = a->transform().position().x;
    // Sixty shoves of 0.2 add up to 12 m towards +z, far past the wall, whose near face is at z =
    // 3.
    for (int i = 0; i < 60; ++i) {
        a->transform().translate({0, 0, 0.2f});
        w.frame();
        ASSERT_TRUE(a->hasPath()) << "frame " << i;
        EXPECT_LT(a->transform().position().z, 3.0f);
    }
    // The shoves go sideways only, so this progress along x is the agent's own walking during the
    // 60 frames.
    EXPECT_GT(a->transform().position().x - before, 2.5f);
    // A jump: it walks on from where it landed.
    a->transform().setPosition({0, 0, 12});
    w.frame();
    EXPECT_LT(glm::distance(a->transform().position(), glm::vec3(0, 0, 12)), 0.5f);
    // From (0, 12) to (10, 0) it is 15.6 m even in a straight line, and the wall in between makes
    // it longer. The wall ends at x = 15 and the ground at 20, which leaves a way round.
    EXPECT_GT(a->remainingDistance(), 14.0f);
    EXPECT_TRUE(w.runUntil(15, [&] { return a->remainingDistance() < 0.5f; }));
}

TEST(NavMeshAgent, WarpPlacesTheAgentOnlyOnTheMesh) {
    NavWorld w;
    NavMeshAgent* a = nullptr;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::ground(e, 40, 40);
        a = &NavWorld::agent(e, {0, 0, 0});
    }));
    // Half a metre above the ground is still accepted, and the agent is put down on the mesh
    // below.
    EXPECT_TRUE(a->warp({6, 0.5f, 6}));
    EXPECT_LT(glm::distance(a->transform().position(), glm::vec3(6, 0, 6)), 0.3f);
    // The ground ends 20 m from the middle. A refused warp must leave the agent where the last one
    // put it.
    EXPECT_FALSE(a->warp({100, 0, 100}));
    EXPECT_LT(glm::distance(a->transform().position(), glm::vec3(6, 0, 6)), 0.3f);
    EXPECT_TRUE(a->isOnNavMesh());
}

TEST(NavMeshAgent, WithoutWalkableGroundAgentsStandStill) {
    NavWorld w;
    std::vector<NavMeshAgent*> agents;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::obstacle(e, {0, 1, 0}, {2, 2, 2});
        for (int i = 0; i < 3; ++i) agents.push_back(&NavWorld::agent(e, {float(i) * 3, 0, 5}));
    }));
    // The box alone does not make a mesh: there has to be ground.
    EXPECT_FALSE(w.nav().hasMesh());
    for (NavMeshAgent* a : agents) {
        // The result is left unchecked; what counts is that the wish is remembered, as the
        // distance below shows.
        a->setDestination({0, 0, -10});
        EXPECT_FALSE(a->isOnNavMesh());
    }
    w.run(1.0f);
    for (size_t i = 0; i < agents.size(); ++i) {
        // Compared exactly, because an agent without a mesh must not be moved at all. The
        // distances to (0, 0, -10) are 15, 15.3 and 16.2 m, all above the 14 asked for.
        EXPECT_EQ(agents[i]->transform().position(), glm::vec3(float(i) * 3, 0, 5));
        EXPECT_GT(agents[i]->remainingDistance(), 14.0f);  // still wants to go there
    }
}

TEST(NavMeshAgent, AMissingNavmeshIsLoggedOnceWhenAgentsNeedIt) {
    // Five agents in two batches still give one line, a late agent alone gives one as well, and a
    // scene with no agents has nothing to report.
    const struct {
        int atLoad, later, lines;
    } cases[] = {{3, 2, 1}, {0, 1, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atLoad << " agents at load, " << c.later << " later");
        NavWorld w;
        ASSERT_TRUE(w.load([&](Engine& e) {
            for (int i = 0; i < c.atLoad; ++i) NavWorld::agent(e, {0, 0, 0});
        }));
        w.frame();
        for (int i = 0; i < c.later; ++i) NavWorld::agent(w.engine, {0, 0, 0});
        w.frame();
        int lines = 0;
        // The comparison counts as 1 or 0, so this adds up the lines that mention the navmesh.
        for (const LogLine& l : w.engine.log().lines()) lines += l.text.find("navmesh") != std::string::npos;
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(NavMeshAgent, AgentsOfANewSceneStandOnItsGroundNotTheOldOnes) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> before;
    };
    // An agent at the middle of the next scene's open ground.
    const Case cases[] = {
        {"the old scene had a wall there",
         [](Engine& e) {
             NavWorld::ground(e, 40, 40);
             NavWorld::obstacle(e, {0, 1, 0}, {6, 2, 6});
         }},
        {"the old scene had no ground", [](Engine&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavWorld w;
        ASSERT_TRUE(w.load(c.before));
        w.frame();
        // Counted after the first scene has settled, so that only lines from the change of scene
        // can raise it.
        const size_t linesBefore = w.engine.log().lineCount();
        NavMeshAgent* agent = nullptr;
        ASSERT_TRUE(w.load([&](Engine& e) {
            NavWorld::ground(e, 40, 40);
            agent = &NavWorld::agent(e, {0, 0, 0});
        }));
        w.frame();
        // An agent placed before the new ground is ready could end up right after a frame and
        // still have left a complaint in the log, so the log has to stay as it was.
        EXPECT_EQ(w.engine.log().lineCount(), linesBefore) << w.engine.log().lines().back().text;
        EXPECT_TRUE(w.onMesh(agent->transform().position()));
        EXPECT_EQ(w.nav().agentsOnMesh(), 1);
    }
}

TEST(NavMeshAgent, TheSameScenePlaysTheSameWay) {
    // Builds a fresh world on every call, so the second run can take nothing over from the first.
    auto play = [] {
        NavWorld w;
        std::vector<NavMeshAgent*> agents;
        w.load([&](Engine& e) {
            NavWorld::ground(e, 60, 60);
            NavWorld::obstacle(e, {0, 1, 0}, {4, 2, 20});
            for (int i = 0; i < 12; ++i) agents.push_back(&NavWorld::agent(e, {-20, 0, float(i) * 2 - 12}));
        });
        // Crossing streams, so avoidance has work to do.
        for (size_t i = 0; i < agents.size(); ++i) agents[i]->setDestination({20, 0, 12 - float(i) * 2});
        w.run(6.0f);
        std::vector<glm::vec3> out;
        for (NavMeshAgent* a : agents) out.push_back(a->transform().position());
        return out;
    };
    // The positions are compared exactly, with no tolerance: after six seconds of avoidance a tiny
    // difference between the runs would have grown anyway.
    EXPECT_EQ(play(), play());
}

TEST(NavMeshAgent, AKeptAgentWalksOnTheNextScenesMesh) {
    NavWorld w;
    NavMeshAgent* kept = nullptr;
    float groundX = 0;
    // Runs once for each scene. It reads groundX through the reference at that time, and on the
    // second run it lays only the ground, because the agent is still alive.
    auto scene = [&](Engine& e) {
        NavWorld::ground(e, 40, 40, {groundX, 0, 0});
        if (kept) return;
        kept = &NavWorld::agent(e, {0, 0, 0});
        kept->gameObject().keepAcrossScenes = true;
    };
    ASSERT_TRUE(w.load(scene));
    ASSERT_TRUE(kept->setDestination({10, 0, 0}));
    w.run(1.0f);
    // The next scene's ground lies further along; the agent is still over it.
    groundX = 15;
    w.engine.scenes().load("Test");
    w.frame();
    ASSERT_TRUE(kept->isOnNavMesh());
    EXPECT_EQ(w.nav().agentsOnMesh(), 1);
    // The first ground ended at x = 20 and the second reaches from -5 to 35, so x = 30 can be
    // walked to only on the new mesh.
    ASSERT_TRUE(kept->setDestination({30, 0, 0}));
    EXPECT_TRUE(w.runUntil(15, [&] { return kept->remainingDistance() < 0.5f; }));
    EXPECT_GT(kept->transform().position().x, 29.0f);
}

TEST(NavMeshAgent, AgentsSentToOnePointGatherWithoutPilingUp) {
    NavWorld w;
    std::vector<NavMeshAgent*> agents;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::ground(e, 60, 60);
        for (int i = 0; i < 20; ++i)
            agents.push_back(&NavWorld::agent(e, {-20.0f + 2.0f * float(i), 0, (i % 2) ? -20.0f : 20.0f}));
    }));
    for (NavMeshAgent* a : agents) a->setDestination({0, 0, 0});
    // A fixed time instead of waiting for arrival, as twenty agents cannot all stand within half a
    // metre of one point. The farthest start is 28.3 m away.
    w.run(12.0f);
    float closest = INFINITY, farthest = 0;
    for (size_t i = 0; i < agents.size(); ++i) {
        const glm::vec3 p = agents[i]->transform().position();
        farthest = std::max(farthest, glm::length(p));
        for (size_t j = i + 1; j < agents.size(); ++j)
            closest = std::min(closest, glm::distance(p, agents[j]->transform().position()));
    }
    // Twenty circles of radius 0.5 packed tightly fill a disc of about 2.5 m, so 7 m is generous,
    // while 0.8 lets neighbours press together slightly.
    EXPECT_GT(closest, 0.8f);  // two radii is 1
    EXPECT_LT(farthest, 7.0f);  // and they did gather
}

TEST(NavMeshAgent, TurnsToWhereItWalksAtItsAngularSpeed) {
    NavWorld w;
    NavMeshAgent* a = nullptr;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::ground(e, 40, 40);
        a = &NavWorld::agent(e, {0, 0, 0});  // facing -Z
    }));
    a->angularSpeed = 180.0f;
    ASSERT_TRUE(a->setDestination({0, 0, 15}));  // straight behind it
    // The angle from the starting direction, 0 to 180 whichever way it turns. Rounding can push
    // the dot product just past 1, where acos gives NaN, hence the clamp.
    auto turnedDegrees = [&] {
        const float c = glm::dot(a->transform().forward(), glm::vec3(0, 0, -1));
        return glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
    };
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        w.frame();
        const float now = turnedDegrees();
        // At 180 degrees a second a 60th of a second allows 3 degrees; the 0.01 covers rounding.
        EXPECT_LE(now - last, 180.0f / 60.0f + 0.01f) << "frame " << i;
        last = now;
    }
    // The 30 frames allow 90 degrees at most and the other 90 take half a second, so 0.6 s leaves
    // a little to spare.
    w.run(0.6f);
    EXPECT_GT(turnedDegrees(), 175.0f);  // now facing +Z, the way it walks
    EXPECT_GT(a->velocity().z, 1.0f);
}

TEST(NavMeshAgent, AnUnreachableDestinationLeadsAsCloseAsTheGroundGoes) {
    NavWorld w;
    NavMeshAgent* a = nullptr;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::ground(e, 20, 20);
        NavWorld::ground(e, 10, 10, {20, 0, 0});  // an island across a gap
        a = &NavWorld::agent(e, {-5, 0, 0});
    }));
    // Off every piece of ground: refused, and the agent keeps what it had.
    ASSERT_TRUE(a->setDestination({5, 0, 5}));
    // The refusal must not clear or replace the earlier goal, which is compared exactly.
    EXPECT_FALSE(a->setDestination({0, 0, 60}));
    EXPECT_EQ(a->destination(), glm::vec3(5, 0, 5));

    // On the island: it walks to the near edge of its own ground and counts as arrived there.
    ASSERT_TRUE(a->setDestination({20, 0, 0}));
    // The distance is measured to where the path ends, not to the point asked for: from the edge
    // near x = 10 the island's middle is still 10 m away, and this would never come true.
    EXPECT_TRUE(w.runUntil(10, [&] { return a->remainingDistance() < 0.5f; }));
    const glm::vec3 p = a->transform().position();
    EXPECT_GT(p.x, 8.5f);
    EXPECT_LT(p.x, 10.0f);
    EXPECT_NEAR(p.z, 0.0f, 0.5f);
}
