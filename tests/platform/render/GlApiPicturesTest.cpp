// Every screen of the game drawn on OpenGL 3.3 and on OpenGL ES 3.0 from the same moment of the
// same run: the ES path raises no GL error and gives the desktop path's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "GameScreen.h"
#include "OffscreenRender.h"
#include "platform/core/Engine.h"
#include "support/RealLevel.h"

namespace gh {
namespace {

constexpr int W = 1280, H = 720;

// Both paths run on Mesa's one rasteriser with the same 32-bit floats (highp is what desktop GLSL
// has), so the pictures come out the same to the bit. The tolerance leaves a driver room to round
// a colour by a level or two on a few pixels, no more: a lost or moved piece differs far more, and
// so does a lowered precision (text sampled at ES's default lowp put 165 edge pixels a level off).
constexpr int RoundingLevels = 2;
constexpr double RoundingShare = 0.0001;  // of the pixels, at most this many apart at all

struct Difference {
    int largest = 0;
    long differing = 0;  // pixels with any channel apart
};

Difference compare(const RgbaImage& a, const RgbaImage& b) {
    Difference d;
    for (size_t i = 0; i + 3 < a.pixels.size() && i + 3 < b.pixels.size(); i += 4) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])));
        d.largest = std::max(d.largest, most);
        d.differing += most > 0;
    }
    return d;
}

// Grid points apart from the corner's colour: something is drawn, not one cleared colour.
int drawnPoints(const RgbaImage& image) {
    const glm::vec3 corner = meanColour(image, {2, 2}, 0);
    int n = 0;
    for (int y = 0; y < image.height; y += 8)
        for (int x = 0; x < image.width; x += 8) n += colourDistance(meanColour(image, {x, y}, 0), corner) > 30.0f;
    return n;
}

class GlApiPictures : public ::testing::TestWithParam<GameScreen> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_TRUE(game.startServices()) << game.error();
    }

    // Drawn twice from the state as it is, without a frame run: the second draw is the one a
    // frozen scene copies from its kept picture.
    RgbaImage draw(GlApi api, const std::string& file) {
        std::string error;
        std::unique_ptr<Renderer> renderer = Renderer::create(GlContextOptions::offscreenPicture(W, H, api), error);
        if (!renderer) {
            ADD_FAILURE() << file << ": " << error;
            return {};
        }
        renderer->drawNow(engine);
        renderer->drawNow(engine);
        EXPECT_EQ(renderer->lastSceneCopied(), GetParam().frozen) << file;
        EXPECT_EQ(renderer->context().takeErrors(), "") << file << " on " << renderer->context().version();
        RgbaImage image = renderer->readFrame();
        const std::string path = ::testing::TempDir() + file;
        EXPECT_TRUE(PngFile::write(path, image, error)) << error;
        std::printf("picture: %s (%s)\n", path.c_str(), renderer->context().version().c_str());
        return image;
    }

    test::RealLevel game;
    Engine& engine = game.engine;
};

TEST_P(GlApiPictures, TheEsPathDrawsTheDesktopPicture) {
    const GameScreen& screen = GetParam();
    std::string error;
    ASSERT_TRUE(screen.show(engine, error)) << error;

    const RgbaImage desktop = draw(GlApi::Desktop, std::string("gl33-") + screen.name + ".png");
    const RgbaImage es = draw(GlApi::Es, std::string("gles30-") + screen.name + ".png");
    ASSERT_EQ(desktop.width, W);
    ASSERT_EQ(es.width, W);
    ASSERT_EQ(es.height, H);
    EXPECT_GT(drawnPoints(desktop), 200) << "a blank screen compares equal to anything blank";

    const Difference d = compare(desktop, es);
    std::printf("%s: %ld pixels differ, by at most %d levels\n", screen.name, d.differing, d.largest);
    EXPECT_LE(d.largest, RoundingLevels) << screen.name;
    EXPECT_LE(double(d.differing), RoundingShare * W * H) << screen.name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, GlApiPictures, ::testing::ValuesIn(GameScreen::all()),
                         [](const ::testing::TestParamInfo<GameScreen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gh
