// The level's panels worked from a real window's key events and a virtual gamepad, as a player
// without a mouse would: Enter starts the level from the briefing, Escape and B pause and
// resume, the arrows and the d-pad move the focus, A presses it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/FrameDriver.h"
#include "app/WindowedLoop.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "truck/PlayerController.h"

namespace gh {
namespace {

// All fields but the type and key code stay zero, so the event carries no modifier keys and is not
// marked as a repeat. No key-up follows it.
SDL_Event keyDown(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

class PanelKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this when its video starts, so it has to be set before frames() opens the
        // first window. The last argument replaces any value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        options.assetsDir = GH_ASSETS_DIR;
        options.dataDir = ::testing::TempDir() + "panel_keys";
        // The folder name is the same on every run, so it is emptied first; otherwise prefs saved
        // by an earlier run could change the start state.
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        ASSERT_TRUE(installServices(engine, options));
        loader = std::make_unique<SceneLoader>(options.assetsDir);
        std::string error;
        ASSERT_TRUE(loader->attach(engine, error)) << error;
        // Written before the scene loads, so components that read the prefs while starting up
        // already find level 3 and car 1.
        engine.prefs().setInt("selectedLevel", 3);
        engine.prefs().setInt("SelectedCar", 1);
        ASSERT_TRUE(engine.loadSceneNow("Theme1"));
        // The offscreen window never has the focus; SDL would hold back the pad's events.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        // A virtual pad with the full set of controller axes and buttons but no hats, so its d-pad
        // is made of buttons. The call needs the joystick subsystem, which the game controller one
        // brings up, and gives a negative index on failure.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when an ASSERT ended SetUp early, and then the pad may still be null.
        // The handle is closed before its device is detached, and both go before the subsystem.
        if (pad) SDL_JoystickClose(pad);
        SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Runs a few windowed frames; events pushed before are handled in the first.
    void frames(int n = 3) {
        // The frame limit makes runWindowed() return. Each call gets a new driver, while the
        // engine, the scene and the open panels carry over to the next call.
        options.frames = n;
        FrameDriver driver(engine, options);
        ASSERT_EQ(runWindowed(engine, options, driver), 0);
    }
    void key(SDL_Keycode sym) {
        // SDL copies the event into its queue, so a local is enough.
        SDL_Event e = keyDown(sym);
        SDL_PushEvent(&e);
        frames();
    }
    void button(SDL_GameControllerButton b) {
        // The button is held over several frames and then let go over several more, so a second
        // press of the same button is seen as a new one.
        SDL_JoystickSetVirtualButton(pad, b, 1);
        frames();
        SDL_JoystickSetVirtualButton(pad, b, 0);
        frames();
    }
    // A missing GameManager or a wrong path also gives false, so a false result means "closed"
    // only after the same path has been seen active. The test keeps to that order for each panel.
    bool active(const char* path) {
        GameObject* o = engine.find("GameManager");
        Transform* t = o ? o->transform().find(path) : nullptr;
        return t && t->gameObject().activeInHierarchy();
    }
    std::string focused() {
        const Button* b = engine.findService<Ui>()->focusedButton();
        return b ? b->gameObject().name : "none";
    }

    Engine engine;
    AppOptions options;
    std::unique_ptr<SceneLoader> loader;
    SDL_Joystick* pad = nullptr;
};

// One continuous walk: each step starts from the panel and focus the step before left behind, so
// steps cannot be reordered or dropped alone.
TEST_F(PanelKeysTest, KeysAndAPadWorkEveryPanelOfALevel) {
    frames(1);
    ASSERT_TRUE(active("TargetPanel"));
    EXPECT_EQ(focused(), "CloseButton");
    key(SDLK_RETURN);
    EXPECT_FALSE(active("TargetPanel")) << "Enter presses the briefing's play button";

    key(SDLK_ESCAPE);
    ASSERT_TRUE(active("PausePanel"));
    EXPECT_EQ(focused(), "ResumeButton");
    // The event is queued once, so the focus moves by one button although three frames run.
    key(SDLK_DOWN);
    EXPECT_EQ(focused(), "ReplayButton");
    button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(focused(), "ResumeButton");
    button(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(active("PausePanel")) << "the pad's A presses resume";

    button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(active("PausePanel")) << "the pad's B is the back key";
    key(SDLK_SPACE);
    EXPECT_FALSE(active("PausePanel")) << "Space presses resume";

    ASSERT_NE(PlayerController::instance, nullptr);
    frames(60);  // the first rewarded video loads
    // Health is set directly instead of wrecking the truck; the frames after it let the game
    // notice and open the panel.
    PlayerController::instance->health = 0.0f;
    frames();
    ASSERT_TRUE(active("VideoPanel"));
    EXPECT_EQ(focused(), "ContinueButton");
    button(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(active("VideoPanel")) << "A presses continue, which shows the video first";
    EXPECT_EQ(focused(), "Close") << "the video takes the focus";
    button(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(active("VideoPanel")) << "closing the watched video continues";
}

}  // namespace
}  // namespace gh
