/*
 * Loads the Theme1 level scene with its real services and checks that the scene data is wired to
 * the game's code. The fixture attaches the scene loader in SetUp, and load() then stores the
 * chosen level and car before loading, because the scene reads them as it starts. The tests go
 * through GameManager::instance and the engine's object list, using reflection to find empty
 * references and button calls that lead nowhere.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "TestGame.h"
#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "platform/vehicle/Vehicle.h"
#include "truck/PlayerController.h"

namespace {

// Names of reference fields that point nowhere, and of lists that are empty.
class EmptyReferences : public gh::Reflect {
public:
    std::vector<std::string> names;

protected:
    // A reference counts as empty when it resolves to no target. For a list just the size is
    // looked at here, so a null entry in a filled list isn't reported by this line; the truck test
    // checks the cars one by one for that reason.
    void visit(const char* name, const gh::FieldRef& f) override {
        if ((f.kind == gh::FieldKind::Object || f.kind == gh::FieldKind::Component) && !f.ref->target(f.ptr))
            names.push_back(name);
        if (f.kind == gh::FieldKind::List && f.list->size(f.ptr) == 0) names.push_back(name);
    }
};

class ThemeScene : public ::testing::Test {
protected:
    void SetUp() override {
        gh::test::setUpEngine(e, {gh::ServiceSlot::Prefs, gh::ServiceSlot::Input, gh::ServiceSlot::Ui,
                                  gh::ServiceSlot::Tweens, gh::ServiceSlot::Physics, gh::ServiceSlot::Nav});
        gh::test::setUpGame(e);
        std::string error;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without an
        // attached loader.
        ASSERT_TRUE(loader.attach(e, error)) << error;
    }
    void load(int level, int car) {
        // Both keys must be set before the load: the truck that ends up active depends on
        // SelectedCar.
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
    // The level controller needs five of each, with as many car images as cars.
    EXPECT_EQ(GameManager::instance->levels.size(), 5u);
    EXPECT_EQ(GameManager::instance->cars.size(), 5u);
    EXPECT_EQ(GameManager::instance->carImages.size(), 5u);
    // A level number with no rules must not complete at once.
    EXPECT_GT(GameManager::instance->levelTarget, 0);
}

TEST_F(ThemeScene, EveryTruckIsAVehicleWithTheGamesControllers) {
    load(3, 4);
    // A set of names, so a truck listed twice would leave fewer than five entries and fail the
    // size check at the end.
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
        // Car 4 was selected, so this must be true for Truck4 and false for the other four.
        // Selection therefore counts from 1.
        EXPECT_EQ(car->activeSelf(), car->name == "Truck4");
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_NE(e.find("OrbitCam"), nullptr);
}

TEST_F(ThemeScene, EveryButtonCallsAnOperationItsTargetHas) {
    load(3, 1);
    // Counts the bindings looked at, because a scene with no buttons or no bindings would
    // otherwise pass without checking anything.
    int checked = 0;
    for (auto& o : e.objects()) {
        auto* button = o->getComponent<gh::Button>();
        if (!button) continue;
        // Press and release bindings are checked like clicks, since a broken name in them would be
        // just as silent until a player touches the button.
        for (const auto* list : {&button->onClick, &button->onPress, &button->onRelease})
            for (const gh::Binding& b : *list) {
                ++checked;
                gh::ParsedCall call;
                std::string error;
                ASSERT_TRUE(gh::parseCall(b.call, call, error)) << o->name << ": " << error;
                ASSERT_TRUE(b.target) << o->name;
                gh::Component* c = b.target->getComponent(call.component);
                ASSERT_NE(c, nullptr) << o->name << " calls " << b.call;
                // Looks the operation up by name through reflect(); nothing is called, so the
                // level's state doesn't change while the loop runs.
                gh::OpFinder finder(call.operation);
                c->reflect(finder);
                EXPECT_NE(finder.found(), nullptr) << o->name << " calls " << b.call;
            }
    }
    EXPECT_GT(checked, 0);
}
