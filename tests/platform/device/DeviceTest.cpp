/*
 * Checks the headless device, which takes the place of a real one: it records addresses instead of
 * opening them, reports the screen size it was built with, and passes a quit on to the engine. The
 * fixture installs it in the engine and keeps a pointer, so tests can reach the same device from
 * either side.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/device/HeadlessDevice.h"

using namespace gh;

namespace {

struct DeviceFixture {
    Engine engine;
    HeadlessDevice* device;
    DeviceFixture() {
        engine.log().toStderr(false);
        auto d = std::make_unique<HeadlessDevice>(engine, 800, 480);
        // The engine takes ownership on the next line, so this pointer is valid only as long as
        // the engine keeps the device.
        device = d.get();
        engine.install(ServiceSlot::Device, std::move(d));
    }
    // Returns a copy of the newest line's text, or an empty string when nothing was logged. The
    // cast is needed because log() is called from a const method.
    std::string lastLog() const {
        auto& lines = const_cast<Engine&>(engine).log().lines();
        return std::string(lines.empty() ? "" : lines.back().text);
    }
};

}  // namespace

TEST(HeadlessDevice, RecordsAddressesInsteadOfOpeningThem) {
    DeviceFixture f;
    EXPECT_TRUE(f.engine.device().openUrl("https://example.com/privacy"));
    EXPECT_FALSE(f.device->openUrl("file:///etc/passwd"));
    // The refused address is counted too; only its opened flag sets it apart.
    ASSERT_EQ(f.device->urlRequests().size(), 2u);
    EXPECT_EQ(f.device->urlRequests()[0].address, "https://example.com/privacy");
    EXPECT_TRUE(f.device->urlRequests()[0].opened);
    EXPECT_FALSE(f.device->urlRequests()[1].opened);
    EXPECT_EQ(f.lastLog(), "refused to open \"file:///etc/passwd\": not an http or https address");
}

TEST(HeadlessDevice, RefusedAddressIsLoggedOnOneLine) {
    DeviceFixture f;
    // The address is written into the log message, so a raw line break in it would look like a
    // second entry.
    f.device->openUrl("javascript:x\nforged line");
    EXPECT_EQ(f.engine.log().lines().size(), 1u);
    EXPECT_EQ(f.lastLog().find('\n'), std::string::npos);
}

TEST(HeadlessDevice, QuitAsksTheEngineToStop) {
    DeviceFixture f;
    EXPECT_FALSE(f.engine.quitRequested());
    f.device->quit();
    EXPECT_TRUE(f.engine.quitRequested());
}

TEST(HeadlessDevice, ScreenSizeIsTheOneItWasGiven) {
    DeviceFixture f;
    EXPECT_EQ(f.device->screenWidth(), 800);
    EXPECT_EQ(f.device->screenHeight(), 480);
}

TEST(HeadlessDevice, SleepTimeOut) {
    DeviceFixture f;
    EXPECT_EQ(f.device->sleepTimeout(), Device::SystemSetting);
    // Only NeverSleep, SystemSetting and positive times are accepted as they are. Zero and other
    // negative values read back as SystemSetting and leave a warning.
    struct Case {
        int set, read;
        bool warns;
    } cases[] = {{Device::NeverSleep, Device::NeverSleep, false},
                 {30, 30, false},
                 {Device::SystemSetting, Device::SystemSetting, false},
                 {0, Device::SystemSetting, true},
                 {-7, Device::SystemSetting, true}};
    for (const Case& c : cases) {
        // Taken anew for each case, so an earlier warning does not count for a later one.
        const size_t before = f.engine.log().lines().size();
        f.device->setSleepTimeout(c.set);
        EXPECT_EQ(f.device->sleepTimeout(), c.read) << c.set;
        EXPECT_EQ(f.engine.log().lines().size() > before, c.warns) << c.set;
    }
}
