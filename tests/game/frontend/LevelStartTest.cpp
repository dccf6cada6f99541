/*
 * Calls LevelStart::start on an engine set up with prefs and a short build list, then reads back
 * what a start leaves: the saved selection, the static LevelHandOff::LevelToGo and the scene load
 * asked for. No frame is run, so takePending finds the request still waiting. LevelToGo outlives
 * each engine, so SetUp resets the game statics before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestGame.h"
#include "common/LevelHandOff.h"
#include "common/LevelStart.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace {

class LevelStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Prefs});
        gh::test::resetGameStatics();
        engine.scenes().setBuildList({"Splash", "Menu", "Loading", "Theme6"});
    }
    gh::Engine engine;
};

}  // namespace

TEST_F(LevelStartTest, WritesTheSelectionAndOpensTheLoadingScreen) {
    ASSERT_TRUE(LevelStart::start(engine, 3));
    gh::Prefs& prefs = engine.prefs();
    EXPECT_EQ(prefs.getInt("selectedLevel"), 3);
    EXPECT_EQ(prefs.getInt("selectedTheme"), 6);
    EXPECT_EQ(prefs.getInt("DiffLevel"), 0);
    EXPECT_EQ(LevelHandOff::LevelToGo, "Theme6");
    EXPECT_EQ(engine.scenes().takePending(), std::optional<std::string>("Loading"));
}

// Theme4 is not in SetUp's build list and the start still succeeds, so the result does not hang on
// the level's own scene being listed.
TEST_F(LevelStartTest, LevelFiveIsHardest) {
    ASSERT_TRUE(LevelStart::start(engine, 5));
    EXPECT_EQ(engine.prefs().getInt("DiffLevel"), 4);
    EXPECT_EQ(LevelHandOff::LevelToGo, "Theme4");
}

TEST_F(LevelStartTest, ALevelWithoutThemeStartsNothing) {
    // A saved 25 makes a stray write of 26 visible.
    engine.prefs().setInt("selectedLevel", 25);
    EXPECT_FALSE(LevelStart::start(engine, 26));
    EXPECT_EQ(engine.prefs().getInt("selectedLevel"), 25);
    EXPECT_FALSE(engine.prefs().hasKey("selectedTheme"));
    EXPECT_TRUE(LevelHandOff::LevelToGo.empty());
    EXPECT_FALSE(engine.scenes().takePending().has_value());
}
