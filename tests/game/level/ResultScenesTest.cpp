/*
 * Checks what the win and fail screens have in common: how their buttons are wired, the mute
 * button and the rate-us page. The wiring test walks the loaded objects and resolves each binding
 * by reflection without clicking anything, whereas the other two tests click through the screens
 * and read back the volume, sprites, active pages, log and opened addresses. Sound volume belongs
 * to the engine and outlasts a scene, while a button's sprite comes fresh with each load.
 */
#include <gtest/gtest.h>

#include "ResultScreen.h"
#include "common/PrefKeys.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Image.h"

namespace {

// Every binding of every button names an operation its target has, with the argument it takes;
// every button presses down through the press effect, acting on itself.
void checkButtons(ResultScreen& s, const std::string& scene) {
    // Objects that have already been destroyed can still be in the engine's list, hence the test
    // for alive().
    for (const auto& o : s.engine.objects()) {
        gh::Button* b = o->getComponent<gh::Button>();
        if (!o->alive() || !b) continue;
        for (const auto* list : {&b->onClick, &b->onPress, &b->onRelease})
            for (const gh::Binding& binding : *list) {
                gh::ParsedCall call;
                std::string error;
                // The call is text such as "ButtonPressEffect.ButtonPressed", which parses into a
                // component name and an operation name. A failed ASSERT leaves just this helper,
                // so the caller still goes on to its next scene.
                ASSERT_TRUE(gh::parseCall(binding.call, call, error)) << scene << " " << o->name << ": " << error;
                ASSERT_TRUE(binding.target) << scene << " " << o->name;
                gh::Component* c = binding.target->getComponent(call.component);
                ASSERT_NE(c, nullptr) << scene << " " << o->name << " " << binding.call;
                // The finder is handed to the component's own reflect(), and found() stays null if
                // no operation of that name is described there. A misspelt name in the scene data
                // is caught this way without running the operation.
                gh::OpFinder finder(call.operation);
                c->reflect(finder);
                EXPECT_NE(finder.found(), nullptr) << scene << " " << o->name << " " << binding.call;
            }
        ASSERT_EQ(b->onPress.size(), 1u) << scene << " " << o->name;
        EXPECT_EQ(b->onPress[0].call, "ButtonPressEffect.ButtonPressed") << scene << " " << o->name;
        // The argument must be the very object the button sits on; a button copied in the scene
        // and still pointing at its source would animate the wrong one.
        EXPECT_EQ(b->onPress[0].objectArg.get(), o.get()) << scene << " " << o->name;
        ASSERT_EQ(b->onRelease.size(), 1u) << scene << " " << o->name;
        EXPECT_EQ(b->onRelease[0].objectArg.get(), o.get()) << scene << " " << o->name;
    }
}

}  // namespace

TEST(ResultScenes, EveryButtonCallsAnOperationItsTargetHasAndPressesDown) {
    for (const char* scene : {"LevelComplete", "LevelFail"}) {
        ResultScreen s;
        s.open(scene);
        checkButtons(s, scene);
    }
}

// The sound stays off from one result screen into the next; each screen's button starts unmuted.
TEST(ResultScenes, MuteOnOneScreenStaysIntoTheNextWhoseButtonStartsWithItsOwnLook) {
    ResultScreen s;
    s.open("LevelComplete");
    s.click("MuteButton");
    EXPECT_EQ(s.audio().volume(), 0.0f);
    EXPECT_EQ(s.obj("MuteButton").getComponent<gh::Image>()->sprite, "mute");
    // The same ResultScreen is kept for the second scene, as a new one would bring a new engine
    // and lose the volume.
    s.open("LevelFail");
    EXPECT_EQ(s.audio().volume(), 0.0f);
    EXPECT_EQ(s.obj("MuteButton").getComponent<gh::Image>()->sprite, "unmute");
    // The button follows its own look and not the current volume. It starts as "unmute", so the
    // first click mutes sound that is already off and changes just the sprite; the second brings
    // the volume back to 1.
    s.click("MuteButton");
    EXPECT_EQ(s.audio().volume(), 0.0f);
    EXPECT_EQ(s.obj("MuteButton").getComponent<gh::Image>()->sprite, "mute");
    s.click("MuteButton");
    EXPECT_EQ(s.audio().volume(), 1.0f);
}

// The rate-us page takes the result page's place and gives it back; its yes opens the store page.
TEST(ResultScenes, RateUsPageSwitchesWithTheResultPageAndItsYesOpensTheStorePage) {
    struct Case {
        const char* scene;
        const char* resultPage;
        const char* yesLine;
    };
    // The page names and log lines differ in letter case between the two scenes and must match
    // exactly.
    for (const Case& c : {Case{"LevelComplete", "LCPage", "rateUsyes"}, Case{"LevelFail", "LFpage", "rateUsYes"}}) {
        ResultScreen s;
        s.open(c.scene);
        s.click("RateButton");
        // find() returns active objects, so null here means the page is hidden, not that it was
        // destroyed.
        EXPECT_EQ(s.engine.find(c.resultPage), nullptr) << c.scene;
        EXPECT_NE(s.engine.find("RateUsPage"), nullptr) << c.scene;
        EXPECT_TRUE(s.logged("rateUs")) << c.scene;
        s.click("RateUsPageYes");
        EXPECT_TRUE(s.logged(c.yesLine)) << c.scene;
        ASSERT_EQ(s.device().urlRequests().size(), 1u) << c.scene;
        EXPECT_EQ(s.device().urlRequests()[0].address,
                  "https://grimhaul.example/store/app?id=org.grimhaul.placeholder");
        EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::Rateclick), 1) << c.scene;
        // Yes leaves the rate-us page up, and it takes No to bring the result page back. click()
        // would fail here if the page had closed, since it needs an active, usable button.
        s.click("RateUsPageNo");
        EXPECT_TRUE(s.logged("rateUsNO")) << c.scene;
        EXPECT_NE(s.engine.find(c.resultPage), nullptr) << c.scene;
        EXPECT_EQ(s.engine.find("RateUsPage"), nullptr) << c.scene;
        EXPECT_EQ(s.scene(), c.scene);
        EXPECT_TRUE(s.ads->interstitials.empty()) << c.scene;
    }
}
