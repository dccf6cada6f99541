#include "app/Game.h"

#include <cstdio>

#include "app/AppServices.h"
#include "app/AreaCommands.h"
#include "app/FrameDriver.h"
#include "app/RenderCommands.h"
#include "app/ScriptRunner.h"
#include "app/StopSignals.h"
#include "app/WindowedLoop.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/SqlitePrefs.h"

namespace gh {

static constexpr double HeadlessFrameSeconds = 1.0 / 60.0;

// options_ is declared before engine_, so it is already filled when the seed is read from it.
Game::Game(AppOptions options) : options_(std::move(options)), engine_(std::make_unique<Engine>(options_.seed)) {}

// Members are destroyed in reverse order, so the driver, whose replay player touches the engine's
// input as it goes, is gone before the engine.
Game::~Game() = default;

bool Game::setUp() {
    Log& log = engine_->log();
    // Every game line goes to --log; the terminal shows what needs attention.
    log.setStderrLevel(LogLevel::Warning);
    // A log file that cannot be opened is reported, but the run goes on without it.
    if (!options_.logPath.empty() && !log.toFile(options_.logPath))
        std::fprintf(stderr, "grimhaul: cannot write the log file %s\n", options_.logPath.c_str());
    if (!installServices(*engine_, options_)) return false;
    loader_ = std::make_unique<SceneLoader>(options_.assetsDir);
    std::string error;
    if (!loader_->attach(*engine_, error)) {
        log.error(error);
        return false;
    }
    driver_ = std::make_unique<FrameDriver>(*engine_, options_);
    std::string scene = options_.scene;
    // Must come before the scene load: a replay changes the scene's name, the random seed and the
    // saved progress.
    if (!driver_->prepare(scene)) return false;
    const auto& build = engine_->scenes().buildList();
    // The replay's or the requested scene wins, then the first of the build list; with neither, an
    // empty name is passed on.
    const std::string first = scene.empty() ? (build.empty() ? "" : build.front()) : scene;
    if (!engine_->loadSceneNow(first)) {
        if (engine_->lastLoadError().empty()) log.error("cannot load scene \"" + first + "\"");
        return false;
    }
    return true;
}

int Game::run() {
    // A window hears these as its close; a headless run stops after its frame.
    if (options_.headless) StopSignals::install();
    if (!setUp()) return 2;
    const int code = options_.headless ? runHeadless() : runWindowed(*engine_, options_, *driver_);
    const bool kept = driver_->finish();
    if (const int signal = StopSignals::received()) return 128 + signal;  // as the shell counts a stop
    if (code != 0) return code;
    return kept ? driver_->exitCode(0) : 2;
}

int Game::runHeadless() {
    const int code = runHeadlessFrames();
    reportHeadlessRun();
    return code;
}

// A headless run shows nothing, so its last line says what it did and where the progress went.
void Game::reportHeadlessRun() const {
    const Engine& e = *engine_;
    auto* prefs = dynamic_cast<SqlitePrefs*>(e.findService<Prefs>());
    // Sets made after the last frame are written before the line says where they went.
    if (prefs) prefs->commit();
    const std::string saved = prefs ? "progress " + prefs->destination() : "progress kept in memory only";
    std::printf("grimhaul: %lld frames, %.2f s of game time, scene %s at the end; %s\n",
                static_cast<long long>(e.time().frameCount()), e.time().unscaledTime(),
                e.scenes().activeScene().c_str(), saved.c_str());
}

int Game::runHeadlessFrames() {
    Engine& e = *engine_;
    const int64_t frameTicks = Time::toTicks(HeadlessFrameSeconds);
    FrameDriver& driver = *driver_;
    auto step = [&e, &driver, frameTicks] {
        if (!StopSignals::received()) return driver.frame(frameTicks);
        if (!e.quitRequested()) e.log().warning("stopped by signal " + std::to_string(StopSignals::received()));
        e.quit();
    };
    if (!options_.scriptPath.empty()) {
        ScriptRunner runner(e, HeadlessFrameSeconds, step);
        addAllCommands(runner, options_.glApi);
        driver.watchScript(runner);
        return runner.run(options_.scriptPath);
    }
    if (!options_.frames && !driver.endsOfItself())
        std::fprintf(stderr, "grimhaul: no --frames or --script: the headless game runs until it is stopped (Ctrl-C)\n");
    for (int64_t n = 0; !e.quitRequested() && !driver.finished() && (!options_.frames || n < *options_.frames); ++n)
        step();
    // Headless screenshots draw through an offscreen renderer; no display needed.
    std::string error;
    if (!options_.screenshotPath.empty() && !saveScreenshot(e, options_.screenshotPath, options_.glApi, error)) {
        e.log().error(error);
        return 2;
    }
    return 0;
}

}  // namespace gh
