// The symbols the sprites draw come from the system's font: one it lacks shows as an empty box.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/FontFinder.h"
#include "platform/render/SpriteShapes.h"
#include "platform/render/TextCache.h"

namespace gh {
namespace {

TEST(SpriteGlyphs, TheFontDrawsEverySymbolOfTheSprites) {
    const std::string font = FontFinder::find();
    ASSERT_FALSE(font.empty()) << "no DejaVuSans.ttf (scripts/deps installs fonts-dejavu-core)";
    TextCache cache;
    std::string error;
    ASSERT_TRUE(cache.open(font, error)) << error;
    // A character the font cannot have, to show the check can see a missing one.
    EXPECT_EQ(cache.missingGlyphs("A\xF3\xA0\x80\x80"), "\xF3\xA0\x80\x80");
    for (const std::string& glyph : SpriteShapes::glyphs()) EXPECT_EQ(cache.missingGlyphs(glyph), "") << glyph;
}

}  // namespace
}  // namespace gh
