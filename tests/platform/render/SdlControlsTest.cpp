// The keyboard and gamepad feeders: keys to driving controls and actions, the stick's dead zone.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/SdlGamepadControls.h"
#include "platform/input/SdlKeyboardControls.h"

namespace gh {
namespace {

// The rest of the event stays zero, so the tests work only while the keyboard feeder goes by type,
// key symbol and repeat flag.
SDL_Event key(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(SdlKeyboardControls, HeldKeysDrive) {
    struct Case {
        std::vector<SDL_Keycode> held;
        DrivingControls want;
    };
    // The wanted values are in the order throttle, brake, steer, handbrake, nitro. Steering left
    // is negative. Space sets brake and handbrake together.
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
        // New for each case, so a key still held from the last one cannot leak in.
        SdlKeyboardControls kb;
        for (SDL_Keycode k : c.held) kb.handleEvent(key(k, true));
        const DrivingControls got = kb.poll();
        EXPECT_EQ(got.throttle, c.want.throttle);
        EXPECT_EQ(got.brake, c.want.brake);
        EXPECT_EQ(got.steer, c.want.steer);
        EXPECT_EQ(got.handbrake, c.want.handbrake);
        EXPECT_EQ(got.nitro, c.want.nitro);
        for (SDL_Keycode k : c.held) kb.handleEvent(key(k, false));
        // Steering is taken without its sign, so that -1 could not cancel a throttle of 1. The sum
        // is zero only if each of the three is.
        EXPECT_EQ(kb.poll().throttle + kb.poll().brake + std::abs(kb.poll().steer), 0.0f);
    }
}

TEST(SdlKeyboardControls, EscapeCAndF11AreActionsOncePerPress) {
    SdlKeyboardControls kb;
    EXPECT_EQ(kb.handleEvent(key(SDLK_ESCAPE, true)), InputAction::Back);
    EXPECT_EQ(kb.handleEvent(key(SDLK_ESCAPE, true, true)), InputAction::None);  // auto-repeat
    // Letting go must not act a second time for the same press.
    EXPECT_EQ(kb.handleEvent(key(SDLK_ESCAPE, false)), InputAction::None);
    EXPECT_EQ(kb.handleEvent(key(SDLK_c, true)), InputAction::SwitchCamera);
    EXPECT_EQ(kb.handleEvent(key(SDLK_F11, true)), InputAction::ToggleFullscreen);
    // Driving keys are read through poll and so report no action here.
    EXPECT_EQ(kb.handleEvent(key(SDLK_UP, true)), InputAction::None);
}

TEST(SdlKeyboardControls, LosingFocusLetsGoOfEveryKey) {
    SdlKeyboardControls kb;
    kb.handleEvent(key(SDLK_UP, true));
    kb.handleEvent(key(SDLK_LEFT, true));
    // The key-up events for these two keys are not sent, so without this call both would still
    // read as held.
    kb.releaseAll();
    EXPECT_EQ(kb.poll().throttle, 0.0f);
    EXPECT_EQ(kb.poll().steer, 0.0f);
}

TEST(SdlGamepadControls, StickReadingsLoseTheDeadZoneAndKeepTheirSign) {
    struct Case {
        int raw;
        float want;
    };
    // Past the dead zone the reading is stretched to reach 1 at full tilt. If that is linear,
    // 0.575 giving 0.5 puts the zone's edge at 0.15, as (0.575 - 0.15) / 0.85 = 0.5. The raw 3000
    // is about 0.09 and falls inside. The raw range goes one further on the negative side, and
    // -32768 must still read as -1.
    const Case cases[] = {{0, 0.0f}, {3000, 0.0f}, {-3000, 0.0f}, {32767, 1.0f}, {-32768, -1.0f},
                          {int(32767 * 0.575f), 0.5f}, {-int(32767 * 0.575f), -0.5f}};
    for (const Case& c : cases) EXPECT_NEAR(SdlGamepadControls::axisValue(c.raw), c.want, 1e-3f) << c.raw;
}

// With no pad opened, poll must still give a neutral reading.
TEST(SdlGamepadControls, NoPadsReadsAsNothingHeld) {
    SdlGamepadControls pads;
    const DrivingControls c = pads.poll();
    EXPECT_EQ(c.throttle, 0.0f);
    EXPECT_EQ(c.steer, 0.0f);
    EXPECT_FALSE(c.nitro);
}

}  // namespace
}  // namespace gh
