#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/ControlButton.h"
#include "platform/input/Input.h"

using namespace gh;

namespace {

constexpr int64_t FrameTicks = Time::TicksPerSecond / 60;

struct InputScene {
    Engine engine;
    Input* input = nullptr;
    InputScene() {
        auto i = std::make_unique<Input>();
        input = i.get();
        engine.install(ServiceSlot::Input, std::move(i));
    }
    void frame() { engine.frame(FrameTicks); }
};

// Writes down what game code sees of the back key in its update, and can press it itself.
class BackWatcher : public Component {
    GH_COMPONENT(BackWatcher)
public:
    std::vector<bool> seen;
    bool pressInNextUpdate = false;
    void update() override {
        Input& in = engine().input();
        seen.push_back(in.backPressed());
        if (pressInNextUpdate) {
            pressInNextUpdate = false;
            in.pressBack();
        }
    }
};

// A device that reports whatever the test sets.
struct FixedFeeder : ControlFeeder {
    DrivingControls value;
    DrivingControls poll() override { return value; }
};

DrivingControls make(float throttle, float brake, float steer, bool handbrake = false, bool nitro = false) {
    DrivingControls c;
    c.throttle = throttle;
    c.brake = brake;
    c.steer = steer;
    c.handbrake = handbrake;
    c.nitro = nitro;
    return c;
}

void expectControls(const DrivingControls& got, const DrivingControls& want, const char* what) {
    EXPECT_FLOAT_EQ(got.throttle, want.throttle) << what;
    EXPECT_FLOAT_EQ(got.brake, want.brake) << what;
    EXPECT_FLOAT_EQ(got.steer, want.steer) << what;
    EXPECT_EQ(got.handbrake, want.handbrake) << what;
    EXPECT_EQ(got.nitro, want.nitro) << what;
}

}  // namespace

TEST(InputMerge, LargestMagnitudeWinsEachAxisAndSwitchesCombine) {
    struct Case {
        const char* what;
        std::vector<DrivingControls> readings;
        DrivingControls expect;
    };
    const Case cases[] = {
        {"no feeder holds anything", {}, make(0, 0, 0)},
        {"a resting stick does not water down a held key", {make(1, 0, -1), make(0.1f, 0, 0.05f)}, make(1, 0, -1)},
        {"the stronger of two part-way readings", {make(0.3f, 0.2f, 0.4f), make(0.6f, 0.1f, -0.5f)},
         make(0.6f, 0.2f, -0.5f)},
        {"opposite full steering keeps the earlier feeder", {make(0, 0, 1), make(0, 0, -1)}, make(0, 0, 1)},
        {"out-of-range readings are clamped", {make(3, -1, -7)}, make(1, 0, -1)},
        {"a broken reading counts as untouched", {make(NAN, INFINITY, NAN), make(0.5f, 0, 0.2f)},
         make(0.5f, 0, 0.2f)},
        {"handbrake and nitro from different feeders", {make(0, 0, 0, true, false), make(0, 0, 0, false, true)},
         make(0, 0, 0, true, true)},
    };
    for (const Case& c : cases) expectControls(Input::merge(c.readings.data(), c.readings.size()), c.expect, c.what);
}

TEST(InputMerge, EveryFeederIsReadAtTheInputStep) {
    InputScene s;
    auto& pad = static_cast<FixedFeeder&>(s.input->addFeeder(std::make_unique<FixedFeeder>()));
    pad.value = make(0.4f, 0, 0.5f);
    s.input->onScreen().hold(DrivingControl::Nitro);
    s.frame();
    expectControls(s.input->controls(), make(0.4f, 0, 0.5f, false, true), "pad and on-screen nitro");

    // Changes show only from the next input step on.
    pad.value = make(0, 1, 0);
    expectControls(s.input->controls(), make(0.4f, 0, 0.5f, false, true), "before the next frame");
    s.input->removeFeeder(pad);
    s.frame();
    expectControls(s.input->controls(), make(0, 0, 0, false, true), "pad removed");
}

TEST(InputBack, IsDownForExactlyTheNextFrame) {
    InputScene s;
    auto& watcher = s.engine.createObject("W").addComponent<BackWatcher>();
    s.frame();
    s.input->pressBack();
    EXPECT_FALSE(s.input->backPressed());  // not before the frame it belongs to
    s.frame();
    EXPECT_FALSE(s.input->backPressed());  // and over with it
    s.frame();
    EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true, false}));

    // Pressed by game code during a frame: down in the following frame, once.
    watcher.pressInNextUpdate = true;
    s.frame();
    s.frame();
    s.frame();
    EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true, false, false, true, false}));
}

TEST(InputScripted, HoldsTheControlsForTheGivenFramesOnly) {
    InputScene s;
    s.input->scripted().hold(make(1, 0, 0.5f), 3);
    std::vector<float> throttle;
    for (int i = 0; i < 5; ++i) {
        s.frame();
        throttle.push_back(s.input->controls().throttle);
    }
    EXPECT_EQ(throttle, (std::vector<float>{1, 1, 1, 0, 0}));

    s.input->scripted().hold(make(0, 1, 0), 10);
    s.frame();
    s.input->scripted().release();
    s.frame();
    EXPECT_EQ(s.input->controls().brake, 0.0f);
}

TEST(InputPointer, EventsTakeEffectAtTheNextInputStep) {
    InputScene s;
    s.input->queuePointer({PointerPhase::Down, {100, 200}, 0});
    s.input->queuePointer({PointerPhase::Down, {900, 10}, 1});  // a second finger is not the primary pointer
    EXPECT_FALSE(s.input->pointerHeld());
    s.frame();
    // The frame is over: what lasted one frame is gone, what is held stays.
    EXPECT_FALSE(s.input->pointerWentDown());
    EXPECT_TRUE(s.input->pointerHeld());
    EXPECT_EQ(s.input->pointerPosition(), glm::vec2(100, 200));
    EXPECT_TRUE(s.input->pointerEvents().empty());

    s.input->queuePointer({PointerPhase::Move, {150, 200}, 0});
    s.input->queuePointer({PointerPhase::Up, {160, 210}, 0});
    s.input->readInput(s.engine);  // the input step alone, to look inside the frame
    EXPECT_TRUE(s.input->pointerWentUp());
    EXPECT_FALSE(s.input->pointerHeld());
    EXPECT_EQ(s.input->pointerPosition(), glm::vec2(160, 210));
    EXPECT_EQ(s.input->pointerEvents().size(), 2u);
}

TEST(ControlButtonTest, HoldsItsControlWhilePressedAndLetsGoWhenHidden) {
    InputScene s;
    GameObject& pedals = s.engine.createObject("Pedals");
    auto& gas = s.engine.createObject("Gas", &pedals.transform()).addComponent<ControlButton>();
    auto& gas2 = s.engine.createObject("Gas2", &pedals.transform()).addComponent<ControlButton>();
    auto& left = s.engine.createObject("Left", &pedals.transform()).addComponent<ControlButton>();
    left.control = DrivingControl::SteerLeft;

    gas.press();
    gas2.press();
    left.press();
    s.frame();
    expectControls(s.input->controls(), make(1, 0, -1), "gas and left held");

    // One of two gas buttons let go: the other still holds the throttle.
    gas2.release();
    gas2.release();
    s.frame();
    EXPECT_EQ(s.input->controls().throttle, 1.0f);

    // Hiding the pedals (a pop-up) lets go of everything held.
    pedals.setActive(false);
    s.frame();
    expectControls(s.input->controls(), make(0, 0, 0), "pedals hidden");
    EXPECT_FALSE(gas.isHeld());
}

// Writes down the key and pad button game code sees pressed in each update.
class PressWatcher : public Component {
    GH_COMPONENT(PressWatcher)
public:
    std::vector<std::string> keys, pads;
    void update() override {
        keys.push_back(engine().input().keyPressed());
        pads.push_back(engine().input().padButtonPressed());
    }
};

// The controls page binds what it sees: several presses between two frames must not lose the
// first one the player made.
TEST(InputPresses, TheFirstOfSeveralBetweenTwoFramesCounts) {
    struct Case {
        std::vector<std::string> pressed;
        std::string seen;
    };
    const Case cases[] = {{{}, ""}, {{"I"}, "I"}, {{"I", "J"}, "I"}, {{"Left Shift", "Escape", "K"}, "Left Shift"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen);
        InputScene s;
        auto& watcher = s.engine.createObject("W").addComponent<PressWatcher>();
        for (const std::string& name : c.pressed) {
            s.input->pressKey(name);
            s.input->pressPadButton(name);
        }
        s.frame();
        s.frame();
        EXPECT_EQ(watcher.keys, (std::vector<std::string>{c.seen, ""}));
        EXPECT_EQ(watcher.pads, (std::vector<std::string>{c.seen, ""}));
    }
}
