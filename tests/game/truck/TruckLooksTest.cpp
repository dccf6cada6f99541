// Each truck drawn whole: no part of its model, or of the upgrade's kit, hangs in the air apart
// from the rest (a light bar once floated a metre over truck 2's roll cage, into the garage's title).
#include <gtest/gtest.h>

#include <string>

#include "RealTruck.h"
#include "support/DrawnScenery.h"

using namespace gh;

namespace {

void show(GameObject& root, const char* child, bool on) {
    Transform* t = root.transform().find(child);
    ASSERT_NE(t, nullptr) << child;
    t->gameObject().setActive(on);
}

}  // namespace

TEST(TruckLooks, EveryTruckHangsTogetherAsBoughtAndUpgraded) {
    struct Look {
        const char* prefab;  // with the truck's number after it
        const char* asBought;
        const char* upgraded;
    };
    const Look looks[] = {{"trucks/Truck", "FrontBumper", "UpgradeKit"},
                          {"models/Truck", "FrontBfrUpgrade", "AfterUpgrade"}};
    TruckWorld w;
    ASSERT_TRUE(w.attached);
    for (const Look& look : looks)
        for (int n = 1; n <= 5; ++n)
            for (bool upgraded : {false, true}) {
                const std::string name = look.prefab + std::to_string(n);
                SCOPED_TRACE(name + (upgraded ? " upgraded" : " as bought"));
                GameObject* truck = w.e.instantiate(name, {0, 0, 0}, glm::quat(1, 0, 0, 0));
                ASSERT_NE(truck, nullptr);
                show(*truck, look.asBought, !upgraded);
                show(*truck, look.upgraded, upgraded);
                const test::DrawnScenery drawn = test::DrawnScenery::of(*truck);
                EXPECT_GT(drawn.parts(), 20u);
                EXPECT_EQ(drawn.apart(0.03f), "");
                w.e.destroy(*truck);
                w.frame();
            }
}
