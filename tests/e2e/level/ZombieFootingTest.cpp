// The zombies are drawn standing on the ground they walk on, in every theme: the crowd's walkable
// surface lies a voxel above the ground, and every zombie was drawn hovering a fifth of a metre
// over its shadow.
#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>
#include <string>

#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Model.h"
#include "platform/render/ModelPose.h"
#include "support/RealLevel.h"

using namespace gh;

TEST(ZombieFooting, EveryWalkingZombieIsDrawnOnTheGroundInEveryTheme) {
    struct Case {
        int level, theme;
    };
    const Case cases[] = {{14, 1}, {7, 2}, {8, 3}, {2, 4}, {4, 5}, {3, 6}, {20, 7}, {16, 8}};
    for (const Case& c : cases) {
        const std::string scene = "Theme" + std::to_string(c.theme);
        SCOPED_TRACE(scene);
        test::RealLevel play;
        ASSERT_TRUE(play.start(c.level, 1, scene)) << play.error();
        play.frames(4 * 60);
        Physics* physics = play.engine.findService<Physics>();
        ASSERT_TRUE(physics);
        int standing = 0;
        for (const auto& o : play.engine.objects()) {
            if (!o->activeInHierarchy() || !o->getComponent<NavMeshAgent>()) continue;
            const Transform* drawn = o->transform().find("Model");
            Model* model = drawn ? drawn->gameObject().getComponent<Model>() : nullptr;
            ASSERT_TRUE(model) << o->name;
            model->catchUp();  // posed as the renderer does before it draws
            const glm::mat4 feet = drawn->localToWorld() * ModelPose::root(model->poseState());
            RaycastHit ground;
            const glm::vec3 at = o->transform().position();
            ASSERT_TRUE(physics->raycastStatic(at + glm::vec3(0, 1, 0), {0, -1, 0}, 3.0f, ground)) << o->name;
            // Within a stride's rise and fall of the hips.
            EXPECT_NEAR(feet[3].y, ground.point.y, 0.08f) << o->name << " at " << at.x << ", " << at.z;
            ++standing;
        }
        EXPECT_GT(standing, 3);
    }
}
