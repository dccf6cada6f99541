#include "app/WindowedLoop.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "app/AreaCommands.h"
#include "app/FrameLoop.h"
#include "app/FramePacer.h"
#include "app/FrameDriver.h"
#include "app/KeyOperation.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/input/SdlGamepadControls.h"
#include "platform/input/SdlKeyboardControls.h"
#include "platform/render/Renderer.h"

namespace gh {

namespace {

constexpr double FixedFrameSeconds = 1.0 / 60.0;  // scripts and --frames runs, as headless
constexpr int IdleWaitMs = 250;                   // a hidden window looks for events 4 times a second
constexpr const char* FrameRateCapKey = "FrameRateCap";

double wallSeconds();
double processCpuSeconds();

class WindowedLoop {
public:
    WindowedLoop(Engine& engine, Renderer& renderer, FrameDriver& driver)
        : engine_(engine), renderer_(renderer), driver_(driver), input_(engine.findService<Input>()),
          prefs_(engine.findService<Prefs>()) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (input_) {
            const ControlMap& map = input_->controlMap();
            keyboard_ = static_cast<SdlKeyboardControls*>(&input_->addFeeder(std::make_unique<SdlKeyboardControls>(map)));
            auto pads = std::make_unique<SdlGamepadControls>(map);
            pads->openAttached();
            gamepads_ = static_cast<SdlGamepadControls*>(&input_->addFeeder(std::move(pads)));
        }
    }
    ~WindowedLoop() {
        if (input_) {
            input_->removeFeeder(*keyboard_);
            input_->removeFeeder(*gamepads_);
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    bool running() const { return !closed_ && !engine_.quitRequested() && !driver_.finished(); }

    // One frame: events, the engine's frame (which draws), then the picture shows.
    void step(double seconds, const std::string& screenshotPath = {}) {
        pollEvents();
        driver_.frame(Time::toTicks(seconds));
        if (!screenshotPath.empty()) saveShot(screenshotPath);
        renderer_.context().swap();
    }

    // The next frame's length at the player's frame-rate cap (read each frame, so a change on
    // the settings page counts at once), after waiting for its slot. Where the host paces frames
    // (a browser's frame callback) there is no slot to wait for.
    double measuredSeconds() {
        const int setting = prefs_ ? prefs_->getInt(FrameRateCapKey) : 0;
        const int cap = hostPaced_ ? 0 : FramePacer::capFor(setting, renderer_.context().vsync() && pacer_.displayPaceHolds());
        if (cap != pacer_.cap()) pacer_.setCap(cap);
        return pacer_.nextFrame();
    }

    // A hidden or minimised window runs no frames: it wakes a few times a second for events
    // (a restore, a quit) and the game stands as it was. True while it idles. A host that paces
    // the frames holds them itself while the game is out of sight.
    bool idleWhileHidden() {
        if (hostPaced_) return false;
        const Uint32 flags = SDL_GetWindowFlags(renderer_.context().window());
        if (!(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))) return false;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, IdleWaitMs)) handle(e);
        pollEvents();
        pacer_.start();  // the first frame back is an ordinary one, not the whole wait
        return true;
    }

    // Plays for this much wall time at the measured pace, as a player's run would, and says what it
    // cost: frames, and the process's CPU time (all its threads) per second.
    void runFor(double seconds) {
        const double cpuStart = processCpuSeconds(), wallStart = wallSeconds();
        int64_t frames = 0;
        pacer_.start();
        while (running() && wallSeconds() - wallStart < seconds) {
            if (idleWhileHidden()) continue;
            step(measuredSeconds());
            ++frames;
        }
        const double wall = std::max(1e-9, wallSeconds() - wallStart);
        char line[160];
        std::snprintf(line, sizeof line, "realtime %.1f s: %lld frames, %.1f fps, %.2f cores", wall, (long long)frames,
                      double(frames) / wall, (processCpuSeconds() - cpuStart) / wall);
        engine_.log().info(line);
    }

    // Hides, minimises or shows the window as a window manager would.
    void setShown(const std::string& how) {
        SDL_Window* w = renderer_.context().window();
        if (how == "hide") SDL_HideWindow(w);
        else if (how == "minimise") SDL_MinimizeWindow(w);
        else {
            SDL_ShowWindow(w);
            SDL_RestoreWindow(w);
        }
    }

    void saveShot(const std::string& path) {
        std::string error;
        if (renderer_.saveScreenshot(path, error)) engine_.log().info("screenshot " + path);
        else engine_.log().error(error);
    }

private:
    void pollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
    }

    void act(InputActions actions) {
        if (actions.none()) return;
        if (actions.has(InputAction::Back) && input_) input_->pressBack();
        if (actions.has(InputAction::SwitchCamera)) driver_.keyOperation(SwitchCameraOperation);
        if (actions.has(InputAction::Booster)) driver_.keyOperation(BoosterOperation);
        if (actions.has(InputAction::ToggleFullscreen)) {
            SDL_Window* w = renderer_.context().window();
            const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        static constexpr std::pair<InputAction, UiCommand> focusMoves[] = {
            {InputAction::FocusUp, UiCommand::Up},       {InputAction::FocusDown, UiCommand::Down},
            {InputAction::FocusLeft, UiCommand::Left},   {InputAction::FocusRight, UiCommand::Right},
            {InputAction::Submit, UiCommand::Submit}};
        if (input_)
            for (const auto& [action, command] : focusMoves)
                if (actions.has(action)) input_->queueUiCommand(command);
    }

    // Window points to UI pixels: y up, scaled for high-density screens.
    glm::vec2 toUi(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(renderer_.context().window(), &ww, &wh);
        const glm::ivec2 d = renderer_.context().drawableSize();
        const float sx = float(d.x) / float(std::max(1, ww)), sy = float(d.y) / float(std::max(1, wh));
        return {float(x) * sx, float(d.y) - float(y) * sy};
    }

    void pointer(PointerPhase phase, glm::vec2 at, int id) {
        if (input_) input_->queuePointer(PointerEvent{phase, at, id});
    }

    // At the mouse; fractions of a notch from touchpads count, and "natural" scrolling arrives flipped.
    void wheel(const SDL_MouseWheelEvent& w) {
        if (w.which == SDL_TOUCH_MOUSEID) return;
        const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        PointerEvent e{PointerPhase::Scroll, toUi(w.mouseX, w.mouseY), 0};
        e.scroll = flip * glm::vec2(w.preciseX, w.preciseY);
        if (input_) input_->queuePointer(e);
    }

    // Fingers take pointer slots 1 and up; the mouse is 0.
    int fingerSlot(SDL_FingerID id, bool claim) {
        for (int i = 0; i < int(fingers_.size()); ++i)
            if (fingersUsed_[size_t(i)] && fingers_[size_t(i)] == id) return i + 1;
        if (!claim) return -1;
        for (int i = 0; i < int(fingers_.size()); ++i)
            if (!fingersUsed_[size_t(i)]) {
                fingersUsed_[size_t(i)] = true;
                fingers_[size_t(i)] = id;
                return i + 1;
            }
        return -1;
    }

    void touch(const SDL_TouchFingerEvent& f, PointerPhase phase) {
        const int slot = fingerSlot(f.fingerId, phase == PointerPhase::Down);
        if (slot < 0) return;
        const glm::ivec2 d = renderer_.context().drawableSize();
        pointer(phase, {f.x * float(d.x), (1.0f - f.y) * float(d.y)}, slot);
        if (phase == PointerPhase::Up) fingersUsed_[size_t(slot - 1)] = false;
    }

    void handle(const SDL_Event& e) {
        // A replay plays what was recorded; the window only closes or goes full screen.
        if (driver_.replaying()) {
            if (e.type == SDL_QUIT) closed_ = true;
            else if (keyboard_ && keyboard_->handleEvent(e).has(InputAction::ToggleFullscreen)) {
                InputActions full;
                full.add(InputAction::ToggleFullscreen);
                act(full);
            }
            return;
        }
        if (keyboard_) act(keyboard_->handleEvent(e));
        if (gamepads_) act(gamepads_->handleEvent(e));
        // What was pressed, by name, for the controls page to bind.
        if (input_ && e.type == SDL_KEYDOWN && !e.key.repeat) input_->pressKey(SdlKeyboardControls::keyName(e.key.keysym.sym));
        if (input_ && gamepads_ && !gamepads_->pressed().empty()) input_->pressPadButton(gamepads_->pressed());
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                // A browser tab put in the background is hidden without always losing focus first.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN) focusLost();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse events; they are taken as fingers below.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, toUi(e.button.x, e.button.y), 0);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) pointer(PointerPhase::Move, toUi(e.motion.x, e.motion.y), 0);
                break;
            case SDL_MOUSEWHEEL: wheel(e.wheel); break;
            case SDL_FINGERDOWN: touch(e.tfinger, PointerPhase::Down); break;
            case SDL_FINGERMOTION: touch(e.tfinger, PointerPhase::Move); break;
            case SDL_FINGERUP: touch(e.tfinger, PointerPhase::Up); break;
            default: break;
        }
    }

    // A player who leaves the window finds the level paused on return.
    void focusLost() {
        if (keyboard_) keyboard_->releaseAll();
        driver_.keyOperation(PauseOperation);
    }

    Engine& engine_;
    Renderer& renderer_;
    FrameDriver& driver_;
    Input* input_;  // installed before the loop starts and kept for the whole run
    SdlKeyboardControls* keyboard_ = nullptr;
    SdlGamepadControls* gamepads_ = nullptr;
    std::array<SDL_FingerID, 9> fingers_{};
    std::array<bool, 9> fingersUsed_{};
    Prefs* prefs_;
    SystemPacerClock clock_;
    FramePacer pacer_{clock_};
    bool closed_ = false;
    const bool hostPaced_ = framesPacedByHost();
};

double wallSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

constexpr const char* RealtimeUsage =
    "realtime SECONDS (needs a window: frames of measured length, then their cost is logged)";
constexpr const char* WindowUsage = "window hide|minimise|show (needs a window)";

// Commands only a window has: playing at the real pace, and the window's own state.
void addWindowCommands(ScriptRunner& runner, WindowedLoop& loop) {
    runner.add("realtime", {RealtimeUsage, argCount(1), [&loop](ScriptContext& ctx, const ScriptArgs& a) {
                                double seconds = 0;
                                if (!parseScriptNumber(a[0].text, seconds) || seconds < 0)
                                    return ctx.error("bad seconds \"" + a[0].text + "\"");
                                loop.runFor(seconds);
                                return ScriptStatus::Ok;
                            }});
    runner.add("window", {WindowUsage, argCount(1),
                          [&loop](ScriptContext& ctx, const ScriptArgs& a) {
                              const std::string& how = a[0].text;
                              if (how != "hide" && how != "minimise" && how != "show")
                                  return ctx.error("usage: window hide|minimise|show");
                              loop.setShown(how);
                              return ScriptStatus::Ok;
                          }});
}

int runScript(Engine& engine, WindowedLoop& loop, FrameDriver& driver, const std::string& path, GlApi api) {
    ScriptRunner runner(engine, FixedFrameSeconds, [&loop] { loop.step(FixedFrameSeconds); });
    addAllCommands(runner, api);
    addWindowCommands(runner, loop);
    driver.watchScript(runner);
    return runner.run(path);
}

// An offscreen or dummy driver only when SDL_VIDEODRIVER names it.
bool drawsWhereAsked(const std::string& driver) {
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && driver == asked;
}

}  // namespace

std::vector<std::string> windowScriptUsages() { return {RealtimeUsage, WindowUsage}; }

std::string noWindowAdvice(const std::string& reason) {
    return "grimhaul: cannot open the game window: " + reason +
           "\nThis machine seems to have no display. Run the game headless instead, for example:\n"
           "  scripts/play --headless --frames 600\n"
           "  scripts/play --headless --script FILE\n"
           "or take screenshots with no display: SDL_VIDEODRIVER=offscreen scripts/play --frames 120 --screenshot shot.png";
}

bool installWindowedRenderer(Engine& engine, const AppOptions& options) {
    std::string error;
    if (!GlContext::displayAvailable()) error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::unique_ptr<Renderer> renderer;
    if (error.empty()) {
        // Shown even for a screenshot run: a hidden window's pixels are not kept by every driver.
        GlContextOptions window;
        window.width = options.windowWidth;
        window.height = options.windowHeight;
        window.api = options.glApi;
        renderer = Renderer::create(window, error);
    }
    // SDL falls back to its offscreen driver when the display cannot be reached; a player
    // would see nothing, so only a run that asked for it may draw there.
    if (renderer && !drawsWhereAsked(renderer->context().videoDriver())) {
        error = "the display " + std::string(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") +
                " cannot be reached (SDL fell back to its " + renderer->context().videoDriver() + " driver)";
        renderer.reset();
    }
    if (!renderer) {
        engine.log().error(noWindowAdvice(error));
        return false;
    }
    engine.log().info("drawing on " + renderer->context().version());
    if (!renderer->fontError().empty()) engine.log().warning(renderer->fontError());
    engine.install(ServiceSlot::Render, std::move(renderer));
    return true;
}

int runWindowed(Engine& engine, const AppOptions& options, FrameDriver& driver) {
    Renderer* renderer = engine.findService<Renderer>();
    if (!renderer) {
        engine.log().error(noWindowAdvice("the renderer is not installed"));
        return 2;
    }
    auto loop = std::make_shared<WindowedLoop>(engine, *renderer, driver);
    if (!options.scriptPath.empty()) return runScript(engine, *loop, driver, options.scriptPath, options.glApi);
    const int64_t frames = options.frames.value_or(-1);
    runFrameLoop(engine, [loop, frames, shot = options.screenshotPath, n = int64_t(0)]() mutable {
        if (!loop->running() || (frames >= 0 && n >= frames)) return false;
        // With a frame count the run is reproducible: fixed frames, like headless, never idle.
        if (frames < 0 && loop->idleWhileHidden()) return true;
        const bool last = frames >= 0 && n + 1 == frames;
        const double seconds = frames >= 0 ? FixedFrameSeconds : loop->measuredSeconds();
        loop->step(seconds, last ? shot : std::string());
        ++n;
        return true;
    });
    return 0;
}

}  // namespace gh
