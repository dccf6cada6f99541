#include <gtest/gtest.h>

#include "autopilot/Autoplay.h"
#include "common/TruckStatus.h"
#include "level/GameManager.h"
#include "platform/prefs/Prefs.h"
#include "support/RealLevel.h"

namespace {

// Frames with the autoplay acting before each, until the scene is `scene` or the seconds run out.
bool playUntil(gh::test::RealLevel& level, gh::Autoplay& autoplay, const std::string& scene, double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
        if (level.engine.scenes().activeScene() == scene) return true;
        autoplay.beforeFrame();
        level.frames(1);
    }
    return level.engine.scenes().activeScene() == scene;
}

}  // namespace

// A lost level is left at once without the video (its continue panel would wait longer) and
// played again from its result screen.
TEST(Autoplay, ALostLevelIsPlayedAgain) {
    gh::test::RealLevel level;
    ASSERT_TRUE(level.start(14)) << level.error();
    level.engine.prefs().setInt("selectedTheme", 1);  // as the level start writes it
    gh::Autoplay autoplay(level.engine);
    ASSERT_TRUE(TruckStatus::instance);
    TruckStatus::instance->health = 0.0f;  // destroyed: the level fails by the truck's own rule
    ASSERT_TRUE(playUntil(level, autoplay, "LevelFail", 2)) << level.engine.scenes().activeScene();
    ASSERT_TRUE(playUntil(level, autoplay, "Theme1", 30)) << level.engine.scenes().activeScene();
    level.frames(1);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_FALSE(GameManager::instance->islevelFail);
    EXPECT_EQ(level.engine.prefs().getInt("selectedLevel"), 14);
}
