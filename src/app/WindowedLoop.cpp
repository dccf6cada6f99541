#include "app/WindowedLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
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
#include "platform/render/Renderer.h"
#include "platform/window/WindowEvents.h"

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
        : engine_(engine), renderer_(renderer), driver_(driver), prefs_(engine.findService<Prefs>()),
          events_(renderer.context(), engine.findService<Input>(),
                  {[&driver] { return driver.replaying(); },
                   [&driver] { driver.keyOperation(SwitchCameraOperation); },
                   [&driver] { driver.keyOperation(BoosterOperation); },
                   [&driver] { driver.keyOperation(PauseOperation); }}) {}

    bool running() const { return !events_.closed() && !engine_.quitRequested() && !driver_.finished(); }

    // One frame: events, the engine's frame (which draws), then the picture shows.
    void step(double seconds, const std::string& screenshotPath = {}) {
        followQualitySettings();
        const bool timed = renderer_.quality().startFrame();
        events_.poll();
        driver_.frame(Time::toTicks(seconds));
        if (timed) {
            renderer_.finish();  // to its last pixel
            renderer_.quality().frameDrawn();
        }
        if (!screenshotPath.empty()) saveShot(screenshotPath);
        renderer_.context().swap();
    }

    void followQualitySettings() {
        renderer_.followQualitySettings([this](const char* key) { return prefs_ ? prefs_->getInt(key) : 0; });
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
        if (hostPaced_ || !events_.waitWhileHidden(IdleWaitMs)) return false;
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
    void setShown(const std::string& how) { events_.setShown(how); }

    void saveShot(const std::string& path) {
        std::string error;
        if (renderer_.saveScreenshot(path, error)) engine_.log().info("screenshot " + path);
        else engine_.log().error(error);
    }

private:
    Engine& engine_;
    Renderer& renderer_;
    FrameDriver& driver_;
    Prefs* prefs_;
    WindowEvents events_;
    SystemPacerClock clock_;
    FramePacer pacer_{clock_};
    const bool hostPaced_ = framesPacedByHost();
};

double wallSeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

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
