// The scenery is drawn where it blocks: a box drawn on a solid prop stays inside the prop's box
// collider, to within the follow camera's wall margin, so a camera kept in front of the collider
// is never inside the drawn block (a twisted ice slab once hid the truck that way).
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <unistd.h>

#include "HeadlessGame.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Model.h"
#include "platform/render/ModelPose.h"
#include "platform/vehicle/FollowCamera.h"

namespace {

// How far the part's corners reach outside the collider's box, in the object's own space.
float overhang(const gh::ModelPart& part, const gh::BoxCollider& box) {
    const glm::mat4 m = gh::ModelPose::part(part, gh::PoseState{});
    float worst = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        const glm::vec3 at = glm::vec3(m * glm::vec4(unit, 1.0f)) - box.center;
        const glm::vec3 out = glm::abs(at) - box.size * 0.5f;
        worst = std::max({worst, out.x, out.y, out.z});
    }
    return worst;
}

class SceneryShapes : public ::testing::Test {
protected:
    void SetUp() override { startHeadless(e, loader, "grimhaul-scenery-" + std::to_string(getpid())); }
    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
};

}  // namespace

TEST_F(SceneryShapes, DrawnBlocksStayInsideTheirColliders) {
    const float margin = gh::FollowCamera{}.sight.radius;
    int blocks = 0;
    for (int theme = 1; theme <= 8; ++theme) {
        const std::string scene = "Theme" + std::to_string(theme);
        std::string error;
        // The last theme's objects go at the end of a frame; this theme's come after them.
        const size_t first = e.objects().size();
        ASSERT_TRUE(loader.loadScene(e, scene, error)) << error;
        for (size_t i = first; i < e.objects().size(); ++i) {
            const gh::GameObject* obj = e.objects()[i].get();
            const auto* box = obj->getComponent<gh::BoxCollider>();
            const auto* model = obj->getComponent<gh::Model>();
            // Bodies (the trucks) move and are not scenery the camera is kept out of.
            if (!box || !model || box->isTrigger || obj->getComponent<gh::RigidBody>()) continue;
            for (const gh::ModelPart& part : model->parts) {
                if (part.shape != gh::PrimitiveShape::Box) continue;
                ++blocks;
                const float out = overhang(part, *box);
                EXPECT_LE(out, margin) << scene << " " << obj->name << ": a drawn box reaches " << out
                                       << " m outside its collider";
            }
        }
    }
    EXPECT_GT(blocks, 0) << "no solid props drawn as boxes to check";
}
