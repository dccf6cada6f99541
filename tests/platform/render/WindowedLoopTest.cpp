// The window's events reach the game: Escape is the back key, C switches cameras, a lost focus
// pauses the level, the mouse presses UI buttons and arrow keys drive.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "app/AppOptions.h"
#include "app/FrameDriver.h"
#include "app/WindowedLoop.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace gh {
namespace {

// Stands in for the level controller: counts the operations the window loop calls.
class Probe : public Component {
    GH_COMPONENT(Probe)
public:
    int pauses = 0, cameraSwitches = 0, boosts = 0, clicks = 0, backs = 0;
    float throttle = 0.0f;
    std::vector<std::string> keys;  // named key presses, as the controls page reads them
    void PausePage() { ++pauses; }
    void switchCam() { ++cameraSwitches; }
    void CarPowerEnable() { ++boosts; }
    void Clicked() { ++clicks; }
    void update() override {
        if (engine().input().backPressed()) ++backs;
        throttle = std::max(throttle, engine().input().controls().throttle);
        if (!engine().input().keyPressed().empty()) keys.push_back(engine().input().keyPressed());
    }
    void reflect(Reflect& r) override {
        r.op("PausePage", &Probe::PausePage);
        r.op("switchCam", &Probe::switchCam);
        r.op("CarPowerEnable", &Probe::CarPowerEnable);
        r.op("Clicked", &Probe::Clicked);
    }
};

void push(SDL_Event e) { SDL_PushEvent(&e); }

SDL_Event key(SDL_Keycode sym, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The services a window feeds, and the window itself on SDL's offscreen driver.
void openOffscreenWindow(Engine& engine) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    gh::test::setUpEngine(engine, {gh::ServiceSlot::Input, gh::ServiceSlot::Ui});
    ASSERT_TRUE(installWindowedRenderer(engine));
}

TEST(WindowedLoop, WindowEventsReachTheGame) {
    Engine engine;
    ASSERT_NO_FATAL_FAILURE(openOffscreenWindow(engine));
    AppOptions options;
    options.frames = 3;

    GameObject& level = engine.createObject("Level");
    Probe& probe = level.addComponent<Probe>();
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& button = engine.createObject("Button", &canvas.transform());
    button.addComponent<UiRect>().size = {200, 100, 0};  // in the middle, clear of the list
    button.addComponent<Image>();
    auto& b = button.addComponent<Button>();
    b.onClick.push_back(Binding{Ref<GameObject>(level), "Probe.Clicked", {}});

    // A list in the bottom-left corner, five times as wide as its view.
    GameObject& list = engine.createObject("List", &canvas.transform());
    UiRect& listRect = list.addComponent<UiRect>();
    listRect.anchorMin = listRect.anchorMax = listRect.pivot = {0, 0, 0};
    listRect.size = {200, 100, 0};
    ScrollView& view = list.addComponent<ScrollView>();
    GameObject& items = engine.createObject("Items", &list.transform());
    UiRect& itemsRect = items.addComponent<UiRect>();
    itemsRect.anchorMin = itemsRect.anchorMax = itemsRect.pivot = {0, 0, 0};
    itemsRect.size = {1000, 100, 0};
    view.content = Ref<GameObject>(items);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.mouseX = 100;
    wheel.wheel.mouseY = 670;  // window pixels, y down
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Focus first: losing it lets go of held keys, so the keys after it still count.
    push(focus);
    push(key(SDLK_ESCAPE, SDL_KEYDOWN));
    push(key(SDLK_c, SDL_KEYDOWN));
    push(key(SDLK_UP, SDL_KEYDOWN));
    push(key(SDLK_LSHIFT, SDL_KEYDOWN));
    push(mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
    push(mouse(SDL_MOUSEBUTTONUP, 640, 360));
    push(wheel);
    // A finger last: the player's hands are on the screen now.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = finger.tfinger.y = 0.9f;
    push(finger);
    finger.type = SDL_FINGERUP;
    push(finger);
    FrameDriver driver(engine, options);
    EXPECT_EQ(runWindowed(engine, options, driver), 0);

    EXPECT_EQ(probe.backs, 1);
    EXPECT_EQ(probe.cameraSwitches, 1);
    EXPECT_EQ(probe.boosts, 1) << "the nitro key fires the booster";
    EXPECT_TRUE(engine.input().touchInUse());
    EXPECT_EQ(probe.pauses, 1);
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(probe.throttle, 1.0f);
    // Two notches towards the player, over the list: two eighths of its view to the right.
    EXPECT_NEAR(view.horizontalNormalizedPosition, 2 * Ui::WheelStep * 200.0f / 800.0f, 1e-4f);
    // Presses reach the game by name; of several in one frame the first counts.
    EXPECT_EQ(probe.keys, std::vector<std::string>{"Escape"});
}

// A browser tab sent to the background is hidden, often without losing focus first: either pauses.
TEST(WindowedLoop, HiddenOrUnfocusedWindowPausesTheGame) {
    for (const Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN}) {
        Engine engine;
        ASSERT_NO_FATAL_FAILURE(openOffscreenWindow(engine));
        AppOptions options;
        options.frames = 2;
        Probe& probe = engine.createObject("Level").addComponent<Probe>();
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
        FrameDriver driver(engine, options);
        EXPECT_EQ(runWindowed(engine, options, driver), 0);
        EXPECT_EQ(probe.pauses, 1) << "window event " << int(event);
    }
}

}  // namespace
}  // namespace gh
