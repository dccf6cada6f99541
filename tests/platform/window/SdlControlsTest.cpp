// The keyboard and gamepad feeders: keys to driving controls and actions, the stick's dead zone.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/window/SdlGamepadControls.h"
#include "platform/window/SdlKeyboardControls.h"

namespace gh {
namespace {

// Makes a key event by hand, so the keyboard tests can pass it straight to handleEvent without a
// window or SDL's queue. The fields not set here, such as the scancode and the modifiers, stay
// zero, so these tests work by keycode.
SDL_Event key(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Each case gets a fresh feeder, so no key stays held from one row to the next. All its keys go
// down before the one poll, which is how the cancelling pair and the two-key rows are tested.
TEST(SdlKeyboardControls, HeldKeysDrive) {
    struct Case {
        std::vector<SDL_Keycode> held;
        DrivingControls want;
    };
    // The values follow the field order of DrivingControls: throttle, brake, steer, handbrake,
    // nitro. Space, for instance, expects a full brake and the handbrake together.
    const Case cases[] = {
        {{SDLK_UP}, {1.0f, 0.0f, 0.0f, false, false}},
        {{SDLK_w, SDLK_d}, {1.0f, 0.0f, 1.0f, false, false}},
        {{SDLK_LEFT}, {0.0f, 0.0f, -1.0f, false, false}},
        {{SDLK_a, SDLK_RIGHT}, {0.0f, 0.0f, 0.0f, false, false}},  // both ways cancel
        {{SDLK_s}, {0.0f, 1.0f, 0.0f, false, false}},
        {{SDLK_SPACE}, {0.0f, 1.0f, 0.0f, true, false}},
        {{SDLK_LSHIFT, SDLK_UP}, {1.0f, 0.0f, 0.0f, false, true}},
        {{SDLK_RSHIFT}, {0.0f, 0.0f, 0.0f, false, true}},
    };
    for (const Case& c : cases) {
        const ControlMap map = ControlMap::defaults();
        SdlKeyboardControls kb(map);
        for (SDL_Keycode k : c.held) kb.handleEvent(key(k, true));
        const DrivingControls got = kb.poll();
        EXPECT_EQ(got.throttle, c.want.throttle);
        EXPECT_EQ(got.brake, c.want.brake);
        EXPECT_EQ(got.steer, c.want.steer);
        EXPECT_EQ(got.handbrake, c.want.handbrake);
        EXPECT_EQ(got.nitro, c.want.nitro);
        for (SDL_Keycode k : c.held) kb.handleEvent(key(k, false));
        // After the releases everything must be back at zero. Steer goes in by its absolute value,
        // since a left-over -1 could otherwise cancel a left-over throttle of 1 and hide both.
        EXPECT_EQ(kb.poll().throttle + kb.poll().brake + std::abs(kb.poll().steer), 0.0f);
    }
}

// Sends three events for each key: a press, an auto-repeat and a release. The press alone may ask
// for an action; a repeat that got through would, for example, toggle fullscreen again and again
// while F11 is held.
TEST(SdlKeyboardControls, KeysAskForActionsOncePerPress) {
    using A = InputAction;
    struct Case {
        SDL_Keycode key;
        std::vector<InputAction> want;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, {A::Back}},
        {SDLK_c, {A::SwitchCamera}},
        {SDLK_LSHIFT, {A::Booster}},  // and it holds the nitro
        {SDLK_F11, {A::ToggleFullscreen}},
        {SDLK_UP, {A::FocusUp}},
        {SDLK_DOWN, {A::FocusDown}},
        {SDLK_LEFT, {A::FocusLeft}},
        {SDLK_RIGHT, {A::FocusRight}},
        {SDLK_RETURN, {A::Submit}},
        {SDLK_KP_ENTER, {A::Submit}},
        {SDLK_SPACE, {A::Submit}},  // and it holds the handbrake
        {SDLK_w, {}},
    };
    const ControlMap map = ControlMap::defaults();
    for (const Case& c : cases) {
        SdlKeyboardControls kb(map);
        InputActions want;
        for (InputAction a : c.want) want.add(a);
        // Comparing the whole bit set also catches an action too many, which a has() check would
        // let pass. The empty row for W therefore checks that a key used for driving asks for no
        // action.
        EXPECT_EQ(kb.handleEvent(key(c.key, true)).bits, want.bits) << SDL_GetKeyName(c.key);
        EXPECT_TRUE(kb.handleEvent(key(c.key, true, true)).none()) << "auto-repeat of " << SDL_GetKeyName(c.key);
        EXPECT_TRUE(kb.handleEvent(key(c.key, false)).none()) << "release of " << SDL_GetKeyName(c.key);
    }
}

// No key-up events are sent here, so releaseAll has to forget the held keys by itself.
TEST(SdlKeyboardControls, LosingFocusLetsGoOfEveryKey) {
    const ControlMap map = ControlMap::defaults();
    SdlKeyboardControls kb(map);
    kb.handleEvent(key(SDLK_UP, true));
    kb.handleEvent(key(SDLK_LEFT, true));
    kb.releaseAll();
    EXPECT_EQ(kb.poll().throttle, 0.0f);
    EXPECT_EQ(kb.poll().steer, 0.0f);
}

TEST(SdlGamepadControls, StickReadingsLoseTheDeadZoneAndKeepTheirSign) {
    struct Case {
        int raw;
        float want;
    };
    // The wanted values fit a dead zone of 0.15 of the full travel, with the rest stretched over 0
    // to 1: 3000 / 32767 is about 0.09 and reads as 0, while 0.575 gives (0.575 - 0.15) / 0.85 =
    // 0.5.
    const Case cases[] = {{0, 0.0f}, {3000, 0.0f}, {-3000, 0.0f}, {32767, 1.0f}, {-32768, -1.0f},
                          {int(32767 * 0.575f), 0.5f}, {-int(32767 * 0.575f), -0.5f}};
    // The tolerance is needed because the half-way readings are cut to whole numbers, and because
    // the negative range reaches one step further than the positive one.
    for (const Case& c : cases) EXPECT_NEAR(SdlGamepadControls::axisValue(c.raw), c.want, 1e-3f) << c.raw;
}

TEST(SdlGamepadControls, NoPadsReadsAsNothingHeld) {
    const ControlMap map = ControlMap::defaults();
    // openAttached is not called, so the feeder has no pad open and poll must still return neutral
    // controls.
    SdlGamepadControls pads(map);
    const DrivingControls c = pads.poll();
    EXPECT_EQ(c.throttle, 0.0f);
    EXPECT_EQ(c.steer, 0.0f);
    EXPECT_FALSE(c.nitro);
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

TEST(SdlKeyboardControls, FollowsTheControlMap) {
    // The feeder works from this map rather than a copy, as the rebinding at the end of the test
    // shows, so the map has to outlive it.
    ControlMap map = ControlMap::defaults();
    std::string why;
    // These are asserts because a refused binding would make the checks further down meaningless;
    // the reason for the refusal is printed from why.
    ASSERT_TRUE(map.bindKey(BoundControl::Throttle, "I", why)) << why;
    ASSERT_TRUE(map.bindKey(BoundControl::Nitro, "W", why)) << why;
    ASSERT_TRUE(map.bindKey(BoundControl::Camera, "V", why)) << why;
    ASSERT_TRUE(map.bindKey(BoundControl::Pause, "P", why)) << why;
    SdlKeyboardControls kb(map);
    // Up is not released again in this test, so every later throttle check also shows that it has
    // stopped driving.
    kb.handleEvent(key(SDLK_UP, true));
    EXPECT_EQ(kb.poll().throttle, 0.0f) << "the old throttle key still drives";
    kb.handleEvent(key(SDLK_i, true));
    EXPECT_EQ(kb.poll().throttle, 1.0f);
    kb.handleEvent(key(SDLK_w, true));
    EXPECT_TRUE(kb.poll().nitro) << "a bound W is nitro";
    kb.handleEvent(key(SDLK_i, false));
    EXPECT_EQ(kb.poll().throttle, 0.0f) << "a bound W no longer drives as the arrows do";
    kb.handleEvent(key(SDLK_d, true));
    EXPECT_EQ(kb.poll().steer, 1.0f) << "D still steers: steering kept its default keys";
    kb.handleEvent(key(SDLK_d, false));
    EXPECT_TRUE(kb.handleEvent(key(SDLK_v, true)).has(InputAction::SwitchCamera));
    EXPECT_FALSE(kb.handleEvent(key(SDLK_c, true)).has(InputAction::SwitchCamera));
    EXPECT_TRUE(kb.handleEvent(key(SDLK_p, true)).has(InputAction::Back));
    EXPECT_TRUE(kb.handleEvent(key(SDLK_ESCAPE, true)).has(InputAction::Back)) << "Escape stays the back key";
    // A change to the map counts at once: the feeder reads it at every key.
    ASSERT_TRUE(map.bindKey(BoundControl::Throttle, "K", why)) << why;
    kb.handleEvent(key(SDLK_k, true));
    EXPECT_EQ(kb.poll().throttle, 1.0f);
}

// A gamepad made by SDL itself: no hardware needed.
struct VirtualPad {
    // Stays null when attaching or opening fails, so a test must check it before it calls button
    // or axis.
    SDL_Joystick* joystick = nullptr;
    VirtualPad() {
        // Lets SDL deliver pad events without a focused window, which a test program does not
        // have.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        // The pad has as many axes and buttons as SDL's controller enums, because button and axis
        // pass those enum values on as raw joystick indexes. The result is a device index,
        // negative on failure.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0) joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad() {
        if (joystick) SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0); }
    // The value must lie within -32768 to 32767, or the cast changes it.
    void axis(SDL_GameControllerAxis a, int value) { SDL_JoystickSetVirtualAxis(joystick, a, Sint16(value)); }
    // Lets SDL see the new state and hands its events to the feeder.
    InputActions pump(SdlGamepadControls& pads) {
        SDL_GameControllerUpdate();
        // Gathers the actions of all waiting events into one set and leaves the queue empty, so
        // the next pump reports just what changed after this one.
        InputActions all;
        SDL_Event e;
        while (SDL_PollEvent(&e)) all.bits |= pads.handleEvent(e).bits;
        return all;
    }
};

TEST(SdlGamepadControls, AVirtualPadDrivesAndWorksPanels) {
    // Declared before the feeder and so destroyed after it: SDL's controller subsystem is still
    // running when the feeder goes.
    VirtualPad vp;
    ASSERT_NE(vp.joystick, nullptr) << SDL_GetError();
    ControlMap map = ControlMap::defaults();
    SdlGamepadControls pads(map);
    pads.openAttached();
    vp.pump(pads);
    // Attaching the pad also queued device-added events, which the pump has just handed over. A
    // count of 1 shows that the pad found by openAttached was not added a second time.
    ASSERT_EQ(pads.padCount(), 1);

    using A = InputAction;
    struct Press {
        SDL_GameControllerButton button;
        InputAction want;
    };
    const Press presses[] = {{SDL_CONTROLLER_BUTTON_A, A::Submit},          {SDL_CONTROLLER_BUTTON_B, A::Back},
                             {SDL_CONTROLLER_BUTTON_BACK, A::Back},         {SDL_CONTROLLER_BUTTON_START, A::Back},
                             {SDL_CONTROLLER_BUTTON_Y, A::SwitchCamera},    {SDL_CONTROLLER_BUTTON_X, A::Booster},
                             {SDL_CONTROLLER_BUTTON_DPAD_UP, A::FocusUp},
                             {SDL_CONTROLLER_BUTTON_DPAD_DOWN, A::FocusDown}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, A::FocusLeft},
                             {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, A::FocusRight}};
    for (const Press& p : presses) {
        vp.button(p.button, true);
        EXPECT_TRUE(vp.pump(pads).has(p.want)) << SDL_GameControllerGetStringForButton(p.button);
        vp.button(p.button, false);
        EXPECT_TRUE(vp.pump(pads).none()) << "release of " << SDL_GameControllerGetStringForButton(p.button);
    }

    // The stick moves the focus once per push out, and steers.
    vp.axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_TRUE(vp.pump(pads).has(A::FocusDown));
    // The value has to differ from the last one, or SDL would send no motion event and the check
    // below would prove nothing.
    vp.axis(SDL_CONTROLLER_AXIS_LEFTY, 31000);
    EXPECT_TRUE(vp.pump(pads).none()) << "a held stick moves the focus once";
    vp.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    vp.axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    EXPECT_TRUE(vp.pump(pads).has(A::FocusLeft));
    // An exact comparison: the lowest raw reading must give -1 and not a little beyond it.
    EXPECT_EQ(pads.poll().steer, -1.0f);
    vp.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);

    // Triggers drive and brake; A is the handbrake, X nitro.
    vp.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    vp.button(SDL_CONTROLLER_BUTTON_A, true);
    vp.button(SDL_CONTROLLER_BUTTON_X, true);
    vp.pump(pads);
    // The stick's return to the centre was seen in the same pump as the trigger and buttons, hence
    // the steer of 0 below.
    DrivingControls c = pads.poll();
    EXPECT_EQ(c.throttle, 1.0f);
    EXPECT_TRUE(c.handbrake);
    EXPECT_TRUE(c.nitro);
    EXPECT_EQ(c.steer, 0.0f);

    // Remapped: throttle on the right shoulder, the camera on the left trigger once the brake
    // has left it.
    std::string why;
    ASSERT_TRUE(map.bindPad(BoundControl::Throttle, "rightshoulder", why)) << why;
    // A refused binding leaves the map as it was and names the control in the way; the same call
    // succeeds once Brake has moved.
    EXPECT_FALSE(map.bindPad(BoundControl::Camera, "lefttrigger", why));
    EXPECT_EQ(why, "lefttrigger is already used for Brake");
    ASSERT_TRUE(map.bindPad(BoundControl::Brake, "leftshoulder", why)) << why;
    ASSERT_TRUE(map.bindPad(BoundControl::Camera, "lefttrigger", why)) << why;
    // The right trigger is still fully pulled and nothing was pumped since the rebinding, so poll
    // itself must go by the current map.
    EXPECT_EQ(pads.poll().throttle, 0.0f);
    vp.button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    vp.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    // A trigger bound to an action counts as a button: pulling it from 0 to full is one press.
    EXPECT_TRUE(vp.pump(pads).has(A::SwitchCamera));
    EXPECT_EQ(pads.poll().throttle, 1.0f);
}

}  // namespace
}  // namespace gh
