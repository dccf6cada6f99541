#include "common/LevelHandOff.h"
#include "MenuScene.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/Model.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* G = "GaragePage/";

class Garage : public MenuScene {
protected:
    // Opens the menu and the garage page as a player does.
    void openGarage() {
        open();
        frames(1);
        ASSERT_TRUE(click("MainPage/PlayButton"));
        frames(1);
        garage = CarSelection::instance;
        ASSERT_NE(garage, nullptr);
    }
    bool shown(const char* part) { return active(std::string(G) + part); }
    std::string text(const char* path) { return obj(std::string(G) + path).getComponent<gh::Text>()->text; }
    // Browses to truck n with the next button, waiting out each step.
    void browseTo(int n) {
        while (garage->index < n) {
            garage->Next();
            seconds(0.9f);
        }
    }
    CarSelection* garage = nullptr;
};

}  // namespace

TEST_F(Garage, AFreshInstallShowsTruckOneOwnedAndSelectable) {
    openGarage();
    EXPECT_EQ(pref("CarStatus1"), 1);
    EXPECT_EQ(pref("selectedPart"), 1);
    EXPECT_EQ(garage->index, 1);
    EXPECT_TRUE(shown("SelectButton"));
    EXPECT_FALSE(shown("BuyButton"));
    EXPECT_FALSE(shown("LockBadge"));
    EXPECT_FALSE(shown("UpgradeButton"));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(shown(("Turntable/GarageTruck" + std::to_string(n)).c_str()), n == 1);
    EXPECT_EQ(text("TruckInfo"), "TRUCK 1   HIT DAMAGE 1");
}

TEST_F(Garage, OpensOnTheSelectedTruck) {
    e.prefs().setInt("SelectedCar", 3);
    e.prefs().setInt("CarStatus3", 1);
    openGarage();
    EXPECT_EQ(garage->index, 3);
    EXPECT_TRUE(shown("Turntable/GarageTruck3"));
    EXPECT_FALSE(shown("Turntable/GarageTruck1"));
}

// A browse step runs 0.55 s to the new model and 0.3 s more; taps on either button within it
// are ignored, and there is no wrap-around at the ends.
TEST_F(Garage, BrowsingIgnoresTapsDuringAStepAndStopsAtTheEnds) {
    struct Tap {
        float at;  // seconds after the first tap
        bool next;
        int index;  // after the tap
    };
    struct Case {
        const char* what;
        int from;
        std::vector<Tap> taps;
    };
    const Case cases[] = {
        {"a second next at 0.5 s is ignored", 1, {{0, true, 2}, {0.5f, true, 2}}},
        {"a previous at 0.84 s is ignored", 1, {{0, true, 2}, {0.84f, false, 2}}},
        {"after 0.85 s the next tap counts", 1, {{0, true, 2}, {0.9f, true, 3}}},
        {"previous on truck 1 does nothing", 1, {{0, false, 1}, {0.1f, true, 2}}},
        {"next on the last truck does nothing", 5, {{0, true, 5}, {0.1f, false, 4}}},
    };
    for (const Case& c : cases) {
        openGarage();
        browseTo(c.from);
        float now = 0;
        for (const Tap& t : c.taps) {
            seconds(t.at - now);
            now = t.at;
            click(t.next ? "GaragePage/NextButton" : "GaragePage/PrevButton");
            EXPECT_EQ(garage->index, t.index) << c.what << " at " << t.at;
        }
    }
}

TEST_F(Garage, ABrowseStepSlidesTheOldModelOutAndShowsTheNewOne) {
    openGarage();
    gh::GameObject& one = obj("GaragePage/Turntable/GarageTruck1");
    gh::GameObject& two = obj("GaragePage/Turntable/GarageTruck2");
    click("GaragePage/NextButton");
    EXPECT_TRUE(logged("next 2"));
    EXPECT_EQ(text("TruckInfo"), "TRUCK 2   HIT DAMAGE 2");
    seconds(0.5f);
    EXPECT_FALSE(two.activeSelf());
    EXPECT_TRUE(one.activeSelf());
    seconds(0.1f);
    EXPECT_TRUE(two.activeSelf());
    seconds(0.2f);
    EXPECT_NEAR(one.transform().position().x, 50.0f, 0.01f);
    seconds(0.05f);
    // The old model is put away at its rest place.
    EXPECT_FALSE(one.activeSelf());
    EXPECT_FLOAT_EQ(one.transform().position().x, 0.0f);
    EXPECT_FALSE(garage->nextclicked);
    click("GaragePage/PrevButton");
    EXPECT_TRUE(logged("prev 1"));
    seconds(0.9f);
    EXPECT_TRUE(one.activeSelf());
    EXPECT_FALSE(two.activeSelf());
}

TEST_F(Garage, BuyingNeedsTheWholePriceAndChargesOnce) {
    struct Case {
        int balance;
        bool bought;
        int after;
    };
    // Truck 2's price comes from the scene data.
    openGarage();
    const int price = garage->CarCost[1];
    ASSERT_GT(price, 0);
    for (const Case& c : {Case{price, true, 0}, Case{price - 1, false, price - 1}, Case{price + 7, true, 7}}) {
        e.prefs().setInt("CarStatus2", 0);
        e.prefs().setInt("totalcoins", c.balance);
        openGarage();
        browseTo(2);
        EXPECT_TRUE(shown("BuyButton"));
        EXPECT_TRUE(shown("LockBadge"));
        EXPECT_FALSE(shown("SelectButton"));
        EXPECT_EQ(text("BuyButton/Price"), std::to_string(price));
        const int refusals = count("NoMoney");
        click("GaragePage/BuyButton");
        EXPECT_EQ(pref("CarStatus2"), c.bought ? 1 : 0) << c.balance;
        EXPECT_EQ(pref("totalcoins"), c.after) << c.balance;
        EXPECT_EQ(count("NoMoney") - refusals, c.bought ? 0 : 1) << c.balance;
        EXPECT_EQ(shown("SelectButton"), c.bought);
        EXPECT_EQ(shown("BuyButton"), !c.bought);
        EXPECT_EQ(shown("LockBadge"), !c.bought);
        // Bought, not chosen: the truck to drive changes only through select.
        EXPECT_EQ(pref("SelectedCar"), 1);
        frames(1);
        EXPECT_EQ(text("Balance/Amount"), std::to_string(c.after));
    }
    // A truck already owned is not sold again.
    e.prefs().setInt("totalcoins", 100000);
    garage->BuyCar();
    EXPECT_EQ(pref("totalcoins"), 100000);
}

TEST_F(Garage, TheUpgradeIsBoughtOnceForAnOwnedTruck) {
    e.prefs().setInt("CarStatus2", 1);
    openGarage();
    browseTo(2);
    const int price = garage->CarUpgradeCost[1];
    // The upgraded tab shows the upgrade and its price; select still drives the normal one.
    click("GaragePage/UpgradedTab");
    EXPECT_TRUE(shown("UpgradeButton"));
    EXPECT_TRUE(shown("UpgradePrice"));
    EXPECT_EQ(text("UpgradePrice/Amount"), std::to_string(price));
    EXPECT_EQ(pref("selectedPart"), 1);
    EXPECT_EQ(obj("GaragePage/UpgradedTab").getComponent<gh::Image>()->sprite, garage->Advanced1);

    e.prefs().setInt("totalcoins", price - 1);
    click("GaragePage/UpgradeButton");
    EXPECT_TRUE(logged("NoMoney"));
    EXPECT_EQ(pref("CarupgareStatus2"), 0);

    e.prefs().setInt("totalcoins", price);
    click("GaragePage/UpgradeButton");
    EXPECT_EQ(pref("CarupgareStatus2"), 1);
    EXPECT_EQ(pref("totalcoins"), 0);
    // Right after paying, the page shows the upgraded version chosen.
    EXPECT_EQ(pref("selectedPart"), 2);
    EXPECT_FALSE(shown("UpgradeButton"));
    EXPECT_FALSE(shown("UpgradePrice"));
    EXPECT_TRUE(shown("SelectButton"));

    e.prefs().setInt("totalcoins", price * 3);
    garage->upgradeBtn();
    EXPECT_EQ(pref("totalcoins"), price * 3);
    click("GaragePage/NormalTab");
    EXPECT_EQ(pref("selectedPart"), 1);
    click("GaragePage/UpgradedTab");
    EXPECT_EQ(pref("selectedPart"), 2);
    EXPECT_FALSE(shown("UpgradeButton"));
}

TEST_F(Garage, ATruckNotOwnedCannotBeUpgradedOrSelected) {
    e.prefs().setInt("totalcoins", 100000);
    openGarage();
    browseTo(3);
    click("GaragePage/UpgradedTab");
    EXPECT_FALSE(shown("UpgradeButton"));
    garage->upgradeBtn();
    garage->selectCar();
    EXPECT_EQ(pref("CarupgareStatus3"), 0);
    EXPECT_EQ(pref("totalcoins"), 100000);
    EXPECT_EQ(pref("SelectedCar"), 1);
    EXPECT_EQ(openPage(), "garage");
    EXPECT_TRUE(logged("selectcar"));
}

// Browsing away from a truck whose upgrade button is up brings the next truck up on its
// normal tab, so the button cannot charge for the wrong truck.
TEST_F(Garage, ABrowseStepPutsThePageOnTheNormalTab) {
    e.prefs().setInt("CarStatus2", 1);
    e.prefs().setInt("totalcoins", 100000);
    openGarage();
    click("GaragePage/UpgradedTab");
    ASSERT_TRUE(shown("UpgradeButton"));
    click("GaragePage/NextButton");
    EXPECT_FALSE(shown("UpgradeButton"));
    EXPECT_FALSE(shown("UpgradePrice"));
    EXPECT_EQ(pref("selectedPart"), 1);
    EXPECT_EQ(obj("GaragePage/NormalTab").getComponent<gh::Image>()->sprite, garage->normalBtn1);
    seconds(0.9f);
    garage->upgradeBtn();
    EXPECT_EQ(pref("totalcoins"), 100000 - garage->CarUpgradeCost[1]) << "truck 2's own upgrade, from its own tab only";
}

// The truck on show carries its bumper as bought or its upgrade kit: the upgraded tab shows the
// kit (on a truck already upgraded, and as what the upgrade buys on one not yet), the normal tab
// and a browse step the bumper. A truck not owned has no upgraded tab to show.
TEST_F(Garage, TheUpgradedTabShowsTheUpgradedTruck) {
    struct Step {
        const char* tap;  // a button of the page, or "" for none
        int truck;        // on show after it
        bool kit;         // the upgrade kit on it, rather than the bumper
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"opening the page", {{"", 1, false}}},
        {"an upgraded truck's tabs", {{"UpgradedTab", 1, true}, {"NormalTab", 1, false}, {"UpgradedTab", 1, true}}},
        {"a browse step", {{"UpgradedTab", 1, true}, {"NextButton", 2, false}}},
        {"what the upgrade buys", {{"NextButton", 2, false}, {"UpgradedTab", 2, true}, {"NormalTab", 2, false}}},
        {"a truck not owned", {{"NextButton", 2, false}, {"NextButton", 3, false}, {"UpgradedTab", 3, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.prefs().setInt("CarupgareStatus1", 1);
        e.prefs().setInt("CarStatus2", 1);
        openGarage();  // the menu loaded afresh
        for (const Step& s : c.steps) {
            if (*s.tap) {
                ASSERT_TRUE(click(std::string(G) + s.tap)) << s.tap;
            }
            seconds(0.9f);
            const std::string model = "Turntable/GarageTruck" + std::to_string(s.truck) + "/Model" + std::to_string(s.truck);
            EXPECT_TRUE(shown((model + "/AfterUpgrade").c_str()) == s.kit) << s.tap << " truck " << s.truck;
            EXPECT_TRUE(shown((model + "/FrontBfrUpgrade").c_str()) == !s.kit) << s.tap << " truck " << s.truck;
        }
    }
}

TEST_F(Garage, SelectingOpensTheLevelSelection) {
    e.prefs().setInt("CarStatus4", 1);
    openGarage();
    browseTo(4);
    click("GaragePage/SelectButton");
    EXPECT_EQ(pref("SelectedCar"), 4);
    EXPECT_EQ(openPage(), "levels");
    EXPECT_TRUE(logged("LevelComplete.Gonextlevel False"));
    EXPECT_TRUE(logged("formhereeeeeeeeeeeeee"));
}

// After a level-complete screen's next button, select starts the newest open level at once;
// with every level done there is none, and the level selection opens instead.
TEST_F(Garage, SelectingAfterNextStartsTheNewestLevel) {
    struct Case {
        int levelsUnlocked;
        bool starts;
        int theme;
    };
    for (const Case& c : {Case{4, true, 5}, Case{25, true, 8}, Case{26, false, 0}}) {
        e.prefs().setInt("LevelsUnlocked", c.levelsUnlocked);
        e.prefs().setString("GoTOMenu", "carselection");
        e.prefs().setInt("selectedLevel", 0);
        open();
        frames(1);
        LevelHandOff::Gonextlevel = true;
        click("GaragePage/SelectButton");
        EXPECT_FALSE(LevelHandOff::Gonextlevel) << c.levelsUnlocked;
        EXPECT_EQ(pref("selectedLevel"), c.starts ? c.levelsUnlocked : 0);
        if (c.starts) {
            EXPECT_EQ(pref("selectedTheme"), c.theme);
            EXPECT_EQ(LevelHandOff::LevelToGo, "Theme" + std::to_string(c.theme));
            frames(1);
            EXPECT_EQ(e.scenes().activeScene(), "Loading");
        } else {
            EXPECT_EQ(openPage(), "levels");
            frames(1);
            EXPECT_EQ(e.scenes().activeScene(), "Menu");
        }
    }
}

namespace {

// Where a truck on the turntable lands on screen: the box round its parts' corners, in UI pixels.
gh::ScreenRect onScreen(const gh::GameObject& truck, const gh::Camera& camera, glm::vec2 screen) {
    const gh::CameraView view = gh::CameraView::of(camera, screen.x / screen.y);
    gh::ScreenRect box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const gh::Transform* t : truck.transform().children()) {
        const gh::Model* model = t->gameObject().getComponent<gh::Model>();
        if (!model) continue;
        const glm::mat4 world = view.projection * view.view * t->localToWorld();
        for (const gh::ModelPart& part : model->parts)
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                const glm::vec4 clip = world * glm::vec4(part.offset + 0.5f * sign * part.size, 1.0f);
                const glm::vec2 at = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
                box.min = glm::min(box.min, at);
                box.max = glm::max(box.max, at);
            }
    }
    return box;
}

}  // namespace

// The truck's number and damage read clear of the truck on every window shape, whichever truck
// is shown and however far the turntable has turned.
TEST_F(Garage, TheTruckInfoStaysClearOfTheTruck) {
    const glm::vec2 shapes[] = {{1280, 720}, {720, 1280}, {2560, 1080}, {560, 720}};
    for (const glm::vec2 shape : shapes) {
        SCOPED_TRACE(std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y)));
        e.ui().setScreenSize(shape);
        openGarage();
        for (int truck = 1; truck <= 5; ++truck) {
            browseTo(truck);
            for (int step = 0; step < 8; ++step) {
                seconds(0.5f);
                const gh::Camera* camera = gh::CameraView::activeCamera(e);
                ASSERT_NE(camera, nullptr);
                const gh::ScreenRect info = *e.ui().screenRect(obj(std::string(G) + "TruckInfo"));
                const gh::ScreenRect body =
                    onScreen(obj(std::string(G) + "Turntable/GarageTruck" + std::to_string(truck)), *camera, shape);
                const glm::vec2 shared = info.intersect(body).size();
                EXPECT_FALSE(shared.x > 0.0f && shared.y > 0.0f) << "truck " << truck << " at step " << step;
            }
        }
    }
}
