/*
 * Runs a hint component in a small engine and checks the words it leaves on a help page. The hint
 * either keeps the touch-screen words as they stand or adds a line naming the key and pad button
 * bound to each control. The choice follows the latest input, so the tests set the input or
 * control map first and then activate the page, or feed presses while it is up. The last test
 * calls the text builder directly, with no engine or page.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestEngine.h"
#include "level/ControlHint.h"
#include "platform/core/Engine.h"
#include "platform/input/ControlMap.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/ui/Text.h"

namespace {

class Hint : public ::testing::Test {
protected:
    Hint() {
        gh::test::setUpEngine(e, {gh::ServiceSlot::Input});
        page = &e.createObject("AccelHelp");
        // The page is off before the hint is added, so each test can set the input and the control
        // map before the hint first shows.
        page->setActive(false);
        gh::GameObject& words = e.createObject("Text");
        words.transform().setParent(&page->transform());
        text = &words.addComponent<gh::Text>();
        text->text = "Hold GAS to speed up";
        // Control 0 is the throttle: the tests that rebind Throttle see this hint change.
        words.addComponent<ControlHint>().controls = {0};
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.frame(gh::Time::TicksPerSecond / 60);
    }
    void press(int pointer) {
        // Down and Up are queued together and taken in by one frame, so no finger stays down
        // between presses. In these tests pointer 0 counts as the mouse, 1 and 2 as fingers.
        e.input().queuePointer(gh::PointerEvent{gh::PointerPhase::Down, {10.0f, 10.0f}, pointer});
        e.input().queuePointer(gh::PointerEvent{gh::PointerPhase::Up, {10.0f, 10.0f}, pointer});
        frames(1);
    }
    gh::Engine e;
    gh::GameObject* page = nullptr;
    gh::Text* text = nullptr;
};

}  // namespace

TEST_F(Hint, OnADesktopThePageNamesTheKeyAndPadButtonBoundToItsControl) {
    page->setActive(true);
    EXPECT_EQ(text->text, "Hold GAS to speed up\nKEY Up   PAD Right trigger");
}

TEST_F(Hint, ARemappedControlShowsItsNewKeyAndButton) {
    gh::ControlMap map = gh::ControlMap::defaults();
    std::string refusal;
    ASSERT_TRUE(map.bindKey(gh::BoundControl::Throttle, "W", refusal)) << refusal;
    ASSERT_TRUE(map.bindPad(gh::BoundControl::Throttle, "rightshoulder", refusal)) << refusal;
    e.input().setControlMap(map);
    page->setActive(true);
    EXPECT_EQ(text->text, "Hold GAS to speed up\nKEY W   PAD Right shoulder");
}

// A finger on the screen keeps the touch-screen words; the mouse or a key brings the keys back,
// also while the page is up.
TEST_F(Hint, TheLatestPressDecidesBetweenTouchWordsAndKeys) {
    const std::string desktop = "Hold GAS to speed up\nKEY Up   PAD Right trigger";
    press(1);
    page->setActive(true);
    EXPECT_EQ(text->text, "Hold GAS to speed up");
    press(0);
    // One frame more than press() runs itself, so a hint already on screen has had a frame to
    // follow the change.
    frames(1);
    EXPECT_EQ(text->text, desktop);
    press(2);
    frames(1);
    EXPECT_EQ(text->text, "Hold GAS to speed up");
    e.input().pressKey("Up");
    frames(2);
    EXPECT_EQ(text->text, desktop);
    // Sets the touch state without any pointer event. The last input was a key, so only this call
    // can bring the touch words back when the page reopens.
    e.input().setTouchInUse(true);
    page->setActive(false);
    page->setActive(true);
    EXPECT_EQ(text->text, "Hold GAS to speed up") << "a platform that starts on touch shows the touch words";
}

TEST(ControlHintText, NamesEachControlOnItsOwnLineAndSkipsUnknownNumbers) {
    const gh::ControlMap map = gh::ControlMap::defaults();
    EXPECT_EQ(ControlHint::desktopText("Steer", {2, 3}, map), "Steer\nKEY Left   PAD D-pad left\nKEY Right   PAD D-pad right");
    // With no controls the words come back unchanged, without a trailing line break.
    EXPECT_EQ(ControlHint::desktopText("Target", {}, map), "Target");
    // -1 and 8 name no control and add no empty line, while 5 after them is still named.
    EXPECT_EQ(ControlHint::desktopText("Boost", {-1, 8, 5}, map), "Boost\nKEY Left Shift   PAD X");
    // A saved map that gave the throttle's key and button to the brake: only what is bound is named.
    gh::MemoryPrefs prefs;
    prefs.setString("ControlKeyBrake", "Up");
    prefs.setString("ControlPadBrake", "righttrigger");
    const gh::ControlMap given = gh::ControlMap::load(prefs);
    // Without this the next check could pass for the wrong reason: the throttle must have lost its
    // key for "Gas" to stay bare.
    ASSERT_TRUE(given.key(gh::BoundControl::Throttle).empty());
    EXPECT_EQ(ControlHint::desktopText("Gas", {0}, given), "Gas");
    EXPECT_EQ(ControlHint::desktopText("Brake", {1}, given), "Brake\nKEY Up   PAD Right trigger");
}
