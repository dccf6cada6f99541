#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "common/VehicleController.h"
#include "frontend/FrontendComponents.h"
#include "level/GameManager.h"
#include "level/LevelComponents.h"
#include "platform/ads/AdsComponents.h"
#include "platform/anim/AnimComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/InputComponents.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/render/RenderComponents.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiComponents.h"
#include "platform/vehicle/Vehicle.h"
#include "platform/vehicle/VehicleComponents.h"
#include "services/ServicesComponents.h"
#include "truck/PlayerController.h"
#include "truck/TruckComponents.h"
#include "zombies/ZombieComponents.h"

namespace {

// Names of reference fields that point nowhere, and of lists that are empty.
class EmptyReferences : public gh::Reflect {
public:
    std::vector<std::string> names;

protected:
    void visit(const char* name, const gh::FieldRef& f) override {
        if ((f.kind == gh::FieldKind::Object || f.kind == gh::FieldKind::Component) && !f.ref->target(f.ptr))
            names.push_back(name);
        if (f.kind == gh::FieldKind::List && f.list->size(f.ptr) == 0) names.push_back(name);
    }
};

class ThemeScene : public ::testing::Test {
protected:
    void SetUp() override {
        e.log().toStderr(false);
        e.install(gh::ServiceSlot::Prefs, std::make_unique<gh::MemoryPrefs>());
        e.install(gh::ServiceSlot::Input, std::make_unique<gh::Input>());
        e.install(gh::ServiceSlot::Ui, std::make_unique<gh::Ui>());
        e.install(gh::ServiceSlot::Tweens, std::make_unique<gh::Tweens>());
        e.install(gh::ServiceSlot::Physics, std::make_unique<gh::Physics>());
        e.install(gh::ServiceSlot::Nav, std::make_unique<gh::Navigation>());
        gh::ComponentRegistry& r = e.registry();
        registerFrontendComponents(r);
        registerLevelComponents(r);
        registerTruckComponents(r);
        registerServicesComponents(r);
        gh::registerAudioComponents(r);
        gh::registerAdsComponents(r);
        registerZombieComponents(r);
        gh::registerNavComponents(r);
        gh::registerAnimComponents(r);
        gh::registerPhysicsComponents(r);
        gh::registerVehicleComponents(r);
        gh::registerUiComponents(r);
        gh::registerInputComponents(r);
        gh::registerRenderComponents(r);
        gh::registerAudioComponents(r);
        std::string error;
        ASSERT_TRUE(loader.attach(e, error)) << error;
    }
    void load(int level, int car) {
        e.prefs().setInt("selectedLevel", level);
        e.prefs().setInt("SelectedCar", car);
        ASSERT_TRUE(e.loadSceneNow("Theme1")) << e.lastLoadError();
        ASSERT_NE(GameManager::instance, nullptr);
    }
    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
};

}  // namespace

TEST_F(ThemeScene, EveryReferenceOfTheLevelControllerIsFilled) {
    load(3, 1);
    EmptyReferences empty;
    GameManager::instance->reflect(empty);
    EXPECT_THAT(empty.names, ::testing::IsEmpty());
    EXPECT_EQ(GameManager::instance->levels.size(), 5u);
    EXPECT_EQ(GameManager::instance->cars.size(), 5u);
    EXPECT_EQ(GameManager::instance->carImages.size(), 5u);
    // A level number with no rules must not complete at once.
    EXPECT_GT(GameManager::instance->levelTarget, 0);
}

TEST_F(ThemeScene, EveryTruckIsAVehicleWithTheGamesControllers) {
    load(3, 4);
    std::set<std::string> seen;
    for (auto& car : GameManager::instance->cars) {
        ASSERT_TRUE(car);
        seen.insert(car->name);
        EXPECT_EQ(car->tag, "Player");
        EXPECT_NE(car->getComponent<gh::Vehicle>(), nullptr) << car->name;
        EXPECT_NE(car->getComponent<VehicleController>(), nullptr) << car->name;
        PlayerController* player = car->getComponent<PlayerController>();
        ASSERT_NE(player, nullptr) << car->name;
        EXPECT_GT(player->maxhealth, 0.0f) << car->name;
        EXPECT_TRUE(player->FrontBfrUpgrade && player->AfterUpgrade) << car->name;
        EXPECT_EQ(car->activeSelf(), car->name == "Truck4");
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_NE(e.find("OrbitCam"), nullptr);
}

TEST_F(ThemeScene, EveryButtonCallsAnOperationItsTargetHas) {
    load(3, 1);
    int checked = 0;
    for (auto& o : e.objects()) {
        auto* button = o->getComponent<gh::Button>();
        if (!button) continue;
        for (const auto* list : {&button->onClick, &button->onPress, &button->onRelease})
            for (const gh::Binding& b : *list) {
                ++checked;
                gh::ParsedCall call;
                std::string error;
                ASSERT_TRUE(gh::parseCall(b.call, call, error)) << o->name << ": " << error;
                ASSERT_TRUE(b.target) << o->name;
                gh::Component* c = b.target->getComponent(call.component);
                ASSERT_NE(c, nullptr) << o->name << " calls " << b.call;
                gh::OpFinder finder(call.operation);
                c->reflect(finder);
                EXPECT_NE(finder.found(), nullptr) << o->name << " calls " << b.call;
            }
    }
    EXPECT_GT(checked, 0);
}
