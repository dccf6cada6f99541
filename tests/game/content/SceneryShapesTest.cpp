// The scenery is drawn where the cameras' view meets it: every part drawn on a solid prop stays
// inside the prop's box collider or inside a view blocker round it (a tree's crown, a roof's
// eaves), so a camera kept clear of those is never inside a drawing nor looking through one at
// the truck (twisted ice slabs, pine crowns and the town's buildings once hid it that way).
// Scenery drawn with no collider at all lies flat on the ground, below any view of the truck.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/Model.h"
#include "platform/render/ModelPose.h"
#include "truck/waypointscript.h"

namespace {

constexpr float Tolerance = 0.02f;  // m a drawing may reach outside the box round it
constexpr float Flat = 0.5f;        // m: drawn no higher than this, a thing needs no collider

// How far the part's corners reach outside the box; `objectToBox` takes the object's space to the
// space of the collider's own object (the object itself or a child of it).
float overhang(const gh::ModelPart& part, const gh::BoxCollider& box, const glm::mat4& objectToBox) {
    const glm::mat4 m = objectToBox * gh::ModelPose::part(part, gh::PoseState{});
    float worst = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        const glm::vec3 at = glm::vec3(m * glm::vec4(unit, 1.0f)) - box.center;
        const glm::vec3 out = glm::abs(at) - box.size * 0.5f;
        worst = std::max({worst, out.x, out.y, out.z});
    }
    return worst;
}

float top(const gh::ModelPart& part) {
    const glm::mat4 m = gh::ModelPose::part(part, gh::PoseState{});
    float highest = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        highest = std::max(highest, (m * glm::vec4(unit, 1.0f)).y);
    }
    return highest;
}

// Trucks, zombies and flyers move; the cameras' view is kept out of the rest.
bool moves(const gh::GameObject& obj) {
    for (const gh::Transform* t = &obj.transform(); t; t = t->parent()) {
        const gh::GameObject& o = t->gameObject();
        if (o.getComponent<gh::RigidBody>() || o.getComponent<gh::NavMeshAgent>() || o.getComponent<waypointscript>())
            return true;
    }
    return false;
}

// The boxes round the object that the view meets: its own collider and the view blockers on it
// and on its children.
std::vector<const gh::BoxCollider*> boxesRound(const gh::GameObject& obj) {
    std::vector<const gh::BoxCollider*> boxes;
    for (const auto& c : obj.components())
        if (auto* box = dynamic_cast<const gh::BoxCollider*>(c.get()); box && !box->isTrigger) boxes.push_back(box);
    for (const gh::Transform* child : obj.transform().children())
        if (auto* box = child->gameObject().getComponent<gh::BoxCollider>(); box && box->viewOnly) boxes.push_back(box);
    return boxes;
}

class SceneryShapes : public ::testing::Test {
protected:
    void SetUp() override {
        e.log().toStderr(false);
        gh::AppOptions options;
        options.headless = true;
        options.dataDir =
            (std::filesystem::temp_directory_path() / ("grimhaul-scenery-" + std::to_string(getpid()))).string();
        ASSERT_TRUE(gh::installServices(e, options));
        e.install(gh::ServiceSlot::Prefs, std::make_unique<gh::MemoryPrefs>());
        std::string error;
        ASSERT_TRUE(loader.attach(e, error)) << error;
    }
    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
};

}  // namespace

TEST_F(SceneryShapes, EveryDrawnPartStaysInsideABoxTheViewMeets) {
    int parts = 0;
    for (int theme = 1; theme <= 8; ++theme) {
        const std::string scene = "Theme" + std::to_string(theme);
        std::string error;
        // The last theme's objects go at the end of a frame; this theme's come after them.
        const size_t first = e.objects().size();
        ASSERT_TRUE(loader.loadScene(e, scene, error)) << error;
        for (size_t i = first; i < e.objects().size(); ++i) {
            const gh::GameObject* obj = e.objects()[i].get();
            const auto* model = obj->getComponent<gh::Model>();
            if (!model || moves(*obj)) continue;
            const std::vector<const gh::BoxCollider*> boxes = boxesRound(*obj);
            for (const gh::ModelPart& part : model->parts) {
                ++parts;
                if (boxes.empty()) {
                    EXPECT_LE(top(part), Flat) << scene << " " << obj->name << ": drawn high with nothing round it";
                    continue;
                }
                float least = 1e9f;
                for (const gh::BoxCollider* box : boxes)
                    least = std::min(least, overhang(part, *box,
                                                     box->transform().worldToLocal() * obj->transform().localToWorld()));
                EXPECT_LE(least, Tolerance) << scene << " " << obj->name << ": a drawn part reaches " << least
                                            << " m outside the boxes round it";
            }
        }
    }
    EXPECT_GT(parts, 0) << "no scenery drawn to check";
}
