/*
 * Builds tiles with SurfaceTextures::make and measures their pixels: the step across the wrap, the
 * average brightness, how far materials differ, and where paint lies. The first three bytes of a
 * pixel are read as its colour and the fourth as paint, zero meaning unpainted. Three of the tests
 * sweep the Textured list, so a material missing from it goes unchecked there. The tests share no
 * images and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/render/SurfaceTextures.h"

namespace gh {
namespace {

constexpr int N = 128;  // smaller than the game's tiles, the same patterns

// Plain stays out of this list: its flat grey has no spread, so the check that detail varies would
// fail on it.
const SurfaceMaterial Textured[] = {
    SurfaceMaterial::Asphalt, SurfaceMaterial::Sand,  SurfaceMaterial::Snow,          SurfaceMaterial::Grass,
    SurfaceMaterial::Dirt,    SurfaceMaterial::Concrete, SurfaceMaterial::Wood,       SurfaceMaterial::Rust,
    SurfaceMaterial::MarkedAsphalt, SurfaceMaterial::RampDeck,
};

float luminance(const uint8_t* p) { return (float(p[0]) + float(p[1]) + float(p[2])) / 3.0f; }

// Mean step in luminance from column x to column x + 1 (wrapping), over every row.
float columnStep(const RgbaImage& im, int x) {
    float sum = 0.0f;
    // The modulo makes the last column compare with the first: at width 128, column 127 is
    // measured against column 0.
    for (int y = 0; y < im.height; ++y) sum += std::abs(luminance(im.at(x, y)) - luminance(im.at((x + 1) % im.width, y)));
    return sum / float(im.height);
}

float rowStep(const RgbaImage& im, int y) {
    float sum = 0.0f;
    for (int x = 0; x < im.width; ++x) sum += std::abs(luminance(im.at(x, y)) - luminance(im.at(x, (y + 1) % im.height)));
    return sum / float(im.width);
}

// A tile laid next to itself shows no seam: the step across the wrap is like any step inside.
TEST(SurfaceTextures, EveryTileWrapsWithoutASeam) {
    for (const SurfaceMaterial m : Textured) {
        const RgbaImage im = SurfaceTextures::make(m, N);
        float inside = 0.0f, across = 0.0f;
        // Stops before N - 1, whose step is the wrap itself. That leaves 127 column steps and 127
        // row steps, hence the division by 2 * (N - 1).
        for (int i = 0; i < N - 1; ++i) inside += columnStep(im, i) + rowStep(im, i);
        inside /= float(2 * (N - 1));
        across = 0.5f * (columnStep(im, N - 1) + rowStep(im, N - 1));
        // With a mean inner step of 3 the wrap may reach just under 7. The added 1 leaves room for
        // smooth tiles, where doubling a tiny step would allow almost nothing.
        EXPECT_LT(across, 2.0f * inside + 1.0f) << "material " << int(m);
    }
}

// The part's colour stays the surface's average: unpainted detail sits about mid-grey, yet varies.
TEST(SurfaceTextures, DetailAveragesThePartsOwnColourAndVaries) {
    for (const SurfaceMaterial m : Textured) {
        const RgbaImage im = SurfaceTextures::make(m, N);
        double sum = 0.0, squares = 0.0;
        int count = 0;
        for (int y = 0; y < N; ++y) {
            for (int x = 0; x < N; ++x) {
                if (im.at(x, y)[3] > 0) continue;
                const double l = luminance(im.at(x, y));
                sum += l;
                squares += l * l;
                ++count;
            }
        }
        // More than 4096 of the 16384 pixels must be bare. Stopping here also keeps a count of
        // zero out of the divisions below.
        ASSERT_GT(count, N * N / 4) << "material " << int(m);
        // Standard deviation from running sums: half the pixels at 120 and half at 136 give a mean
        // of 128 and a spread of 8.
        const double mean = sum / count, spread = std::sqrt(squares / count - mean * mean);
        EXPECT_NEAR(mean, 127.5, 12.0) << "material " << int(m);
        EXPECT_GT(spread, 4.0) << "material " << int(m);
    }
}

TEST(SurfaceTextures, PlainIsFlatGreyWithoutPaint) {
    const RgbaImage im = SurfaceTextures::make(SurfaceMaterial::Plain, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint8_t* p = im.at(x, y);
            EXPECT_EQ(p[0], 128);
            EXPECT_EQ(p[1], 128);
            EXPECT_EQ(p[2], 128);
            EXPECT_EQ(p[3], 0);
        }
}

TEST(SurfaceTextures, MaterialsLookUnlikeEachOther) {
    for (size_t i = 0; i < std::size(Textured); ++i) {
        const RgbaImage a = SurfaceTextures::make(Textured[i], N);
        // Starting after i compares each pair once, 45 pairs for ten materials.
        for (size_t j = i + 1; j < std::size(Textured); ++j) {
            const RgbaImage b = SurfaceTextures::make(Textured[j], N);
            double diff = 0.0;
            for (size_t k = 0; k < a.pixels.size(); ++k) diff += std::abs(int(a.pixels[k]) - int(b.pixels[k]));
            EXPECT_GT(diff / double(a.pixels.size()), 3.0) << int(Textured[i]) << " and " << int(Textured[j]);
        }
    }
}

// Where the paint lies: lanes along the tile's edges; chevrons mirrored about the tile's edge,
// which the game puts on a ramp's middle line.
TEST(SurfaceTextures, PaintLiesWhereTheMarkingsBelong) {
    const RgbaImage lanes = SurfaceTextures::make(SurfaceMaterial::MarkedAsphalt, N);
    int painted = 0, offLine = 0;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            if (lanes.at(x, y)[3] == 0) continue;
            ++painted;
            const float u = (float(x) + 0.5f) / float(N);
            // At N = 128 this lets paint lie in columns 0 to 3 and 124 to 127; column 4 has u =
            // 0.035 and counts as off the line.
            if (std::min(u, 1.0f - u) > 0.03f) ++offLine;
        }
    // Without a minimum, a tile with no paint at all would pass the check below.
    EXPECT_GT(painted, N / 4);
    EXPECT_EQ(offLine, 0);

    const RgbaImage ramp = SurfaceTextures::make(SurfaceMaterial::RampDeck, N);
    int chevron = 0, mirrored = 0;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const bool here = ramp.at(x, y)[3] > 0, there = ramp.at((N - 1 - x), y)[3] > 0;
            chevron += here;
            mirrored += here && there;
        }
    EXPECT_GT(chevron, N * N / 10);
    EXPECT_LT(chevron, N * N / 3);
    // Both pixels of a matching pair are counted, so perfect symmetry gives mirrored equal to
    // chevron; a tenth may differ at the edges.
    EXPECT_GT(mirrored, chevron * 9 / 10);
}

}  // namespace
}  // namespace gh
