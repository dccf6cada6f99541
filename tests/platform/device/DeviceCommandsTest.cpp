/*
 * Runs script lines against an engine with a headless device and checks the exit code of the
 * "expect url" command. Addresses are opened directly on the device, and the command then looks
 * for them among its requests.
 */
#include <gtest/gtest.h>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/device/HeadlessDevice.h"

using namespace gh;

namespace {

struct CommandFixture {
    Engine engine;
    Device* device;
    // The callback uses the engine through this and is called by the runner later, so the fixture
    // must stay where it was built.
    ScriptRunner runner{engine, 1.0 / 60.0, [this] { engine.frameSeconds(1.0 / 60.0); }};
    CommandFixture() {
        engine.log().toStderr(false);
        auto d = std::make_unique<HeadlessDevice>(engine);
        // Taken before the move, since the engine owns the device afterwards.
        device = d.get();
        engine.install(ServiceSlot::Device, std::move(d));
        addDeviceCommands(runner);
    }
    int run(const std::string& text) { return runner.runText(text, "test"); }
};

}  // namespace

TEST(ExpectUrl, PassesOnlyForAnAddressThatWasOpened) {
    CommandFixture f;
    EXPECT_EQ(f.run("expect url \"https://example.com/terms\""), 1) << "nothing asked yet";
    f.device->openUrl("https://example.com/terms");
    f.device->openUrl("ftp://example.com/file");
    // The codes tell the outcomes apart: 0 when the check holds, 1 when it fails, and 2 when the
    // line lacks its address.
    struct Case {
        const char* line;
        int code;
    } cases[] = {
        {"expect url \"https://example.com/terms\"", 0},
        {"expect url \"https://example.com/terms\"", 0},  // still asked for: a later check holds too
        {"expect url \"https://example.com/privacy\"", 1},
        {"expect url \"ftp://example.com/file\"", 1},  // asked, but refused
        {"expect url", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(f.run(c.line), c.code) << c.line;
}
