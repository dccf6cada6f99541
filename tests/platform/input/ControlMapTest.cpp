// The player's key and pad bindings: conflicts and reserved keys refused with a message, and
// the map kept in the saved progress, also through a restart of the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/input/ControlMap.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"

namespace gh {
namespace {

using C = BoundControl;

TEST(ControlMap, RefusesTakenAndReservedKeysWithAMessage) {
    struct Case {
        bool pad;
        BoundControl control;
        const char* name;
        const char* refusal;  // empty: accepted
    };
    const Case cases[] = {
        {false, C::Nitro, "Space", "Space is already used for Handbrake"},
        {false, C::Throttle, "Down", "Down is already used for Brake"},
        {false, C::Throttle, "Up", ""},  // what it already has
        {false, C::Throttle, "W", ""},
        {false, C::Camera, "Escape", "Escape is kept for the menus"},
        {false, C::Pause, "Escape", ""},
        {false, C::Nitro, "Return", "Return is kept for the menus"},
        {false, C::Nitro, "F11", "F11 is kept for the menus"},
        {false, C::Nitro, "", "No key or button was given"},
        {true, C::Nitro, "a", "a is already used for Handbrake"},
        {true, C::Nitro, "b", "b is kept for the menus"},
        {true, C::Pause, "b", ""},
        {true, C::Throttle, "lefttrigger", "lefttrigger is already used for Brake"},
        {true, C::Nitro, "rightshoulder", ""},
    };
    for (const Case& c : cases) {
        ControlMap m = ControlMap::defaults();
        const ControlMap before = m;
        std::string why;
        const bool ok = c.pad ? m.bindPad(c.control, c.name, why) : m.bindKey(c.control, c.name, why);
        const std::string want = c.refusal;
        EXPECT_EQ(ok, want.empty()) << c.name;
        if (want.empty()) {
            EXPECT_EQ(c.pad ? m.pad(c.control) : m.key(c.control), c.name);
        } else {
            EXPECT_EQ(why, want);
            EXPECT_EQ(m, before) << "a refused binding changes nothing";
        }
    }
}

TEST(ControlMap, LoadsWhatWasSavedAndMendsDamagedBindings) {
    MemoryPrefs prefs;
    ControlMap m = ControlMap::defaults();
    std::string why;
    ASSERT_TRUE(m.bindKey(C::Handbrake, "H", why));
    ASSERT_TRUE(m.bindKey(C::Nitro, "Space", why)) << why;  // free once the handbrake left it
    ASSERT_TRUE(m.bindPad(C::Camera, "leftshoulder", why));
    m.save(prefs);
    EXPECT_EQ(ControlMap::load(prefs), m);
    EXPECT_EQ(prefs.getString("ControlKeyNitro"), "Space");

    EXPECT_EQ(ControlMap::load(MemoryPrefs{}), ControlMap::defaults()) << "nothing saved: the defaults";

    // A hand-edited file puts two controls on one key and one on a reserved key: the first
    // keeps it, the others fall back to their defaults.
    MemoryPrefs damaged;
    damaged.setString("ControlKeyThrottle", "Q");
    damaged.setString("ControlKeyBrake", "Q");
    damaged.setString("ControlKeyCamera", "Return");
    const ControlMap mended = ControlMap::load(damaged);
    EXPECT_EQ(mended.key(C::Throttle), "Q");
    EXPECT_EQ(mended.key(C::Brake), "Down");
    EXPECT_EQ(mended.key(C::Camera), "C");
}

TEST(ControlMap, KeptAcrossARestartOfTheSavedProgress) {
    const auto dir = std::filesystem::temp_directory_path() / ("gh_controls_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Log log;
    log.toStderr(false);
    ControlMap m = ControlMap::defaults();
    std::string why;
    ASSERT_TRUE(m.bindKey(C::Throttle, "I", why));
    ASSERT_TRUE(m.bindPad(C::Nitro, "rightshoulder", why));
    {
        auto prefs = SqlitePrefs::open(dir / "progress.db", log);
        m.save(*prefs);
    }
    auto reopened = SqlitePrefs::open(dir / "progress.db", log);
    EXPECT_EQ(ControlMap::load(*reopened), m);
    reopened.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gh
