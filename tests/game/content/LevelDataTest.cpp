#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "LevelData.h"
#include "app/AppServices.h"
#include "frontend/LevelTable.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/MemoryPrefs.h"

namespace {

// Every theme scene as the game runs it headless, with progress kept in memory.
class LevelDataCheck : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        e.log().toStderr(false);
        gh::AppOptions options;
        options.headless = true;
        // One folder a process: the levels run as separate processes side by side.
        options.dataDir =
            (std::filesystem::temp_directory_path() / ("grimhaul-level-data-" + std::to_string(getpid()))).string();
        ASSERT_TRUE(gh::installServices(e, options));
        e.install(gh::ServiceSlot::Prefs, std::make_unique<gh::MemoryPrefs>());
        std::string error;
        ASSERT_TRUE(loader.attach(e, error)) << error;
    }
    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
};

}  // namespace

TEST_P(LevelDataCheck, TheLevelCanBeWon) {
    LevelData data(e);
    const LevelFindings found = data.check(GetParam());
    if (found.sceneMissing) GTEST_SKIP() << found.faults.front();
    if (found.noZombies) GTEST_SKIP() << "no zombies in this level yet";
    for (const std::string& f : found.faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelDataCheck, ::testing::Range(1, LevelTable::LevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });
