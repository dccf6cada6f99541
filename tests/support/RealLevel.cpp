/*
 * Runs a level scene on headless services with a data folder named after the process.
 * startServices has to succeed before enter, and start chains the two; frames then moves the game
 * on. Each failing step returns false and leaves its reason in error_.
 */
#include "support/RealLevel.h"

#include <unistd.h>

#include "app/AppServices.h"
#include "level/GameManager.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"

namespace gh::test {

bool RealLevel::startServices() {
    engine.log().toStderr(false);
    dataDir_ = std::filesystem::temp_directory_path() / ("gh_real_level_" + std::to_string(::getpid()));
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    if (!installServices(engine, options)) return error_ = "services did not start", false;
    loader_ = std::make_unique<SceneLoader>(GH_ASSETS_DIR);
    return loader_->attach(engine, error_);
}

bool RealLevel::start(int level, int truck, const std::string& scene) { return startServices() && enter(level, truck, scene); }

bool RealLevel::enter(int level, int truck, const std::string& scene) {
    // Both choices are stored before the scene loads, so they are in place for whatever reads them
    // as it starts.
    engine.prefs().setInt("selectedLevel", level);
    engine.prefs().setInt("SelectedCar", truck);
    if (!engine.loadSceneNow(scene)) return error_ = engine.lastLoadError(), false;
    frames(1);
    if (!GameManager::instance) return error_ = "no level controller", false;
    GameManager::instance->CloseTargetPanel();
    return true;
}

void RealLevel::frames(int n) {
    // Each step is a sixtieth of a second of game time, so frames(60) plays about one second,
    // however long it really takes.
    for (int i = 0; i < n; ++i) engine.frame(Time::TicksPerSecond / 60);
}

RealLevel::RealLevel() = default;

RealLevel::~RealLevel() {
    // The services go with the engine before their files do.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace gh::test
