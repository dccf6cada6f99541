/*
 * Loads the Yard scene from fixture data and walks agents over the navmesh that results. Component
 * types are registered and the loader attached before the scene is requested. One walker comes
 * with the scene and another is instantiated afterwards, and both have to reach their
 * destinations.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "NavWorld.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/Animator.h"
#include "platform/data/SceneLoader.h"
#include "platform/nav/NavComponents.h"

using namespace gh;
using gh::test::NavWorld;

// Ground, an obstacle and a walker as scene data: the navmesh comes from the load itself.
TEST(NavSceneFile, AWalkerFromAPrefabCrossesTheYard) {
    NavWorld w;
    registerNavComponents(w.engine.registry());
    registerAnimComponents(w.engine.registry());
    SceneLoader loader(NAV_FIXTURES_DIR);
    std::string error;
    ASSERT_TRUE(loader.attach(w.engine, error)) << error;
    ASSERT_TRUE(w.engine.loadSceneNow("Yard")) << w.engine.lastLoadError();
    ASSERT_TRUE(w.nav().hasMesh());

    GameObject* walker = w.engine.find("Walker");
    ASSERT_NE(walker, nullptr);
    auto* agent = walker->getComponent<NavMeshAgent>();
    auto* anim = walker->getComponent<Animator>();
    ASSERT_NE(agent, nullptr);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(agent->speed, 5.0f);
    EXPECT_EQ(anim->pose(), "run");
    // The integer parameter alone switches the pose; no frame runs between the two checks.
    anim->setInteger("Anim", 1);
    EXPECT_EQ(anim->pose(), "idle");

    ASSERT_TRUE(agent->setDestination({8, 0, 0}));
    // At speed 5, ten seconds is enough for about 50 units, so a timeout means the walker got
    // stuck.
    EXPECT_TRUE(w.runUntil(10, [&] { return agent->remainingDistance() < 0.5f; }));

    // A second walker made from the same prefab mid-scene walks too.
    GameObject* second = w.engine.instantiate("nav/Walker", {8, 0, 8}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(second, nullptr);
    auto* a2 = second->getComponent<NavMeshAgent>();
    ASSERT_TRUE(a2->setDestination({-8, 0, 8}));
    EXPECT_TRUE(w.runUntil(10, [&] { return a2->remainingDistance() < 0.5f; }));
    // Slightly looser than the 0.5 that ended the loop, since this measures the straight distance
    // in 3D.
    EXPECT_LT(glm::distance(second->transform().position(), glm::vec3(-8, 0, 8)), 0.6f);
}
