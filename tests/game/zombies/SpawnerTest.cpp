/*
 * Checks the spawner, which makes zombies from templates at a fixed pace up to a limit, and
 * movePlayer, which keeps sending an agent to a goal. The prefab source is replaced by one that
 * creates a bare object with a tag, so the spawner tests count and place copies by that tag
 * without real zombies taking part.
 */
#include <gtest/gtest.h>

#include <set>

#include "ZombieScene.h"
#include "zombies/ZombieInstantiator.h"
#include "zombies/movePlayer.h"

namespace {

// Copies of a template are bare tagged objects named after it: the test looks at where and when.
class Spawner : public ::testing::Test {
protected:
    void SetUp() override {
        z.play();
        z.engine().setPrefabSource([](gh::Engine& e, const std::string& prefab, std::string&) {
            gh::GameObject& o = e.createObject(prefab);
            o.tag = "Spawned";
            return &o;
        });
    }
    ZombieInstantiator& spawner(std::vector<gh::PrefabRef> templates) {
        gh::GameObject& o = z.engine().createObject("InstantiateZombie");
        // Away from the origin on x and z, so copies placed around 0 instead of around the spawner
        // would be noticed.
        o.transform().setPosition({5, 0, -12});
        ZombieInstantiator& s = o.addComponent<ZombieInstantiator>();
        s.Zombies = std::move(templates);
        return s;
    }
    int spawned() { return int(z.engine().findAllWithTag("Spawned").size()); }
    ZombieScene z;
};

}  // namespace

TEST_F(Spawner, TenZombiesOneASecondOnALineAlongXAndNoneAfterKills) {
    ZombieInstantiator& s = spawner({{"A"}, {"B"}});
    z.frame();
    EXPECT_EQ(spawned(), 1);  // the first at once
    std::vector<int> counts;
    for (int second = 1; second <= 12; ++second) {
        z.seconds(1.0);
        counts.push_back(spawned());
    }
    // One is there at the start and one joins each second, so ten are reached after 9 s and the
    // count then stays level.
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10}));
    EXPECT_EQ(s.zombieCount, 10);
    std::set<std::string> kinds;
    for (gh::GameObject* o : z.engine().findAllWithTag("Spawned")) {
        kinds.insert(o->name);
        const glm::vec3 p = o->transform().position();
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_EQ(p.z, -12.0f);
        const float dx = p.x - 5.0f;
        // Casting to int drops any fraction, so the two sides match only for whole numbers. The
        // range checked below runs from -30 to 29; 30 itself is not allowed.
        EXPECT_EQ(dx, float(int(dx))) << "a whole offset";
        EXPECT_GE(dx, -30.0f);
        EXPECT_LE(dx, 29.0f);
        EXPECT_EQ(o->transform().parent(), nullptr);
        EXPECT_EQ(o->transform().rotation(), glm::quat(1, 0, 0, 0));
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"A", "B"}));
    // Killing them brings no new ones.
    for (gh::GameObject* o : z.engine().findAllWithTag("Spawned")) z.engine().destroy(*o);
    // The limit counts zombies made, not those alive, so an emptied scene stays empty.
    z.seconds(5.0);
    EXPECT_EQ(spawned(), 0);
}

TEST_F(Spawner, WithoutTemplatesItMakesNothing) {
    // An empty list must be passed over quietly, with no template to pick from.
    spawner({});
    z.seconds(3.0);
    EXPECT_EQ(spawned(), 0);
}

TEST(MovePlayer, SendsItsAgentToTheGoalEverySecondFromOneSecondOn) {
    ZombieScene z;
    z.play();
    gh::GameObject& goal = z.engine().createObject("Goal");
    goal.transform().setPosition({20, 0, -20});
    gh::GameObject& walker = z.engine().createObject("Mover");
    gh::NavMeshAgent& agent = walker.addComponent<gh::NavMeshAgent>();
    walker.addComponent<movePlayer>().Goal = goal;
    z.frame();
    // Just under the first second, when no destination may have been set yet.
    z.seconds(0.9);
    EXPECT_FALSE(agent.hasDestination());
    z.seconds(0.2);
    ASSERT_TRUE(agent.hasDestination());
    goal.transform().setPosition({-20, 0, -20});
    // This spans the step at 2 s, which must read the goal's new place and not keep the one from
    // the first step.
    z.seconds(1.0);
    EXPECT_NEAR(agent.destination().x, -20.0f, 0.5f);
}
