#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "HeadlessGame.h"
#include "LevelData.h"
#include "common/LevelTable.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"

namespace {

// Every theme scene as the game runs it headless, with progress kept in memory.
class LevelDataCheck : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // One folder a process: the levels run as separate processes side by side.
        startHeadless(e, loader, "grimhaul-level-data-" + std::to_string(getpid()));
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
