// The saved quality choices reach the renderer's passes: each key its own knob, a value outside
// the levels read as auto, and auto, with nothing timed yet, at the finest.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/render/Renderer.h"

namespace gh {
namespace {

TEST(QualitySettings, TheSavedChoicesReachTheShadowsTheEffectsAndTheTextures) {
    struct Case {
        const char* name;
        std::map<std::string, int> saved;
        ShadowQuality::Level shadows;
        float particles;
        bool textured;
    };
    const Case cases[] = {
        {"nothing saved", {}, ShadowQuality::High, 1.0f, true},
        {"all off", {{"Shadows", 1}, {"Effects", 1}, {"Textures", 1}}, ShadowQuality::Off, 0.0f, false},
        {"both low", {{"Shadows", 2}, {"Effects", 2}}, ShadowQuality::Low, 0.25f, true},
        {"effects medium, shadows auto", {{"Effects", 3}}, ShadowQuality::High, 0.5f, true},
        {"textures on", {{"Textures", 2}}, ShadowQuality::High, 1.0f, true},
        {"another key leaves them be", {{"FrameRateCap", 1}, {"Effects", 4}}, ShadowQuality::High, 1.0f, true},
        {"values edited by hand read as auto", {{"Shadows", 9}, {"Effects", -3}, {"Textures", 3}}, ShadowQuality::High,
         1.0f, true},
    };
    std::string error;
    auto renderer = Renderer::create(GlContextOptions::offscreenPicture(64, 64, GlApi::Desktop), error);
    ASSERT_NE(renderer, nullptr) << error;
    // One renderer through every case in turn: a change counts on the next frame's follow.
    for (const Case& c : cases) {
        renderer->followQualitySettings([&c](const char* key) {
            const auto it = c.saved.find(key);
            return it == c.saved.end() ? 0 : it->second;
        });
        EXPECT_EQ(renderer->shadowLevel(), c.shadows) << c.name;
        EXPECT_FLOAT_EQ(renderer->particleAmount(), c.particles) << c.name;
        EXPECT_EQ(renderer->surfaceTextures(), c.textured) << c.name;
    }
}

}  // namespace
}  // namespace gh
