#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelData.h"
#include "TestGame.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/data/SceneLoader.h"
#include "platform/nav/Navigation.h"

namespace {

// Stand-ins with the zombies' and the spawner's data, so the check is tried on a scene of its own.
class FixtureZombie : public gh::Component {
    GH_COMPONENT(FixtureZombie)
public:
    int Ztype = 0;
    gh::Ref<gh::GameObject> pathparent;
    std::vector<gh::Ref<gh::GameObject>> refPoints;
    void reflect(gh::Reflect& r) override {
        // These names must match the strings the check searches for; under another name the zombie
        // or its route would go unseen.
        r.field("Ztype", Ztype);
        r.field("pathparent", pathparent);
        r.field("refPoints", refPoints);
    }
};

class FixtureSpawner : public gh::Component {
    GH_COMPONENT(FixtureSpawner)
public:
    std::vector<gh::PrefabRef> Zombies;
    // The field's name alone marks the object as a spawner to the check.
    void reflect(gh::Reflect& r) override { r.field("Zombies", Zombies); }
};

}  // namespace

TEST(LevelData, NamesEveryObjectThatKeepsALevelFromBeingWon) {
    struct Case {
        int level;
        const char* layout;
        std::vector<std::string> faults;  // a part of each message, in the order found
    };
    // The levels pick layouts by (level - 1) % 5: 2 gives 1, 5 gives 4, 11 gives 0 and 18 gives 2.
    // Level 5 is the sound one and must give no message.
    const Case cases[] = {
        {2, "Yard",
         {"route point of \"W1\", \"P2\" stands on ground the truck cannot reach",
          "zombie \"W2\" does not stand on walkable ground", "target point \"T2\" stands on ground the truck cannot reach",
          "a countdown level whose carriers bring no time"}},
        {5, "Arena", {}},
        {11, "Field", {"target 9 but only 1 zombies can be killed"}},
        {18, "Field2",
         {"the spawner \"Spawner\" makes zombies, but the level has no route for them",
          "the spawner \"Spawner\" would place a zombie at x offset -30", "target 11 but only 10 zombies can be killed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        gh::Engine e;
        gh::test::setUpEngine(e, {gh::ServiceSlot::Prefs, gh::ServiceSlot::Nav});
        gh::test::setUpGame(e);
        e.registry().add<FixtureZombie>();
        e.registry().add<FixtureSpawner>();
        gh::SceneLoader loader{GH_CONTENT_FIXTURES};
        std::string error;
        ASSERT_TRUE(loader.attach(e, error)) << error;

        const LevelFindings found = LevelData(e).check(c.level);
        // Stops the test on a different count, because the loop below indexes found.faults by the
        // expected list.
        ASSERT_EQ(found.faults.size(), c.faults.size()) << (found.faults.empty() ? "" : found.faults.front());
        const std::string where = "Theme4, layout \"" + std::string(c.layout) + "\" (level " + std::to_string(c.level) + "): ";
        for (size_t i = 0; i < c.faults.size(); ++i) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // the prefix.
            EXPECT_EQ(found.faults[i].rfind(where, 0), 0u) << found.faults[i];
            EXPECT_NE(found.faults[i].find(c.faults[i]), std::string::npos) << found.faults[i];
        }
    }
}
