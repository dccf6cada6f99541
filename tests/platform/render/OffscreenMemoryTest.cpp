// A long windowed run under SDL's offscreen driver, where no display takes the frames: the
// process must not grow frame after frame.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "OffscreenRender.h"
#include "RenderTestScene.h"
#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/ui/Ui.h"

namespace gh {
namespace {

// Resident memory of this process, in MB.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key)
        if (key == "VmRSS:" && status >> kb) break;
    return kb / 1024.0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool FreedMemoryIsHeld = true;  // AddressSanitizer keeps freed blocks in quarantine
#elif defined(__has_feature)
constexpr bool FreedMemoryIsHeld = __has_feature(address_sanitizer);
#else
constexpr bool FreedMemoryIsHeld = false;
#endif

TEST(OffscreenMemory, StaysFlatOverTenThousandFrames) {
    if (FreedMemoryIsHeld) GTEST_SKIP() << "resident memory says nothing while freed blocks are held back";
    Engine engine;
    gh::test::setUpEngine(engine, {gh::ServiceSlot::Ui});
    std::string error;
    Renderer* renderer = installOffscreenRenderer(engine, 320, 180, error);
    ASSERT_NE(renderer, nullptr) << error;
    RenderTestScene::build(engine);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine.frameSeconds(1.0 / 60.0);
            renderer->context().swap();
        }
    };
    frames(100);  // caches, text and the driver's pools are in place
    const double settled = residentMb();
    frames(9900);
    const double after = residentMb();
    std::printf("resident memory: %.1f MB after 100 frames, %.1f MB after 10,000\n", settled, after);
    EXPECT_LT(after - settled, 16.0);
}

}  // namespace
}  // namespace gh
