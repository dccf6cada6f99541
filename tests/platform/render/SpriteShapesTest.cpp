// Sprite names from scene data map to the shapes the game draws for them.
#include <gtest/gtest.h>

#include "platform/render/SpriteShapes.h"

namespace gh {
namespace {

TEST(SpriteShapes, NamesMapToTheirShapes) {
    struct Case {
        const char* sprite;
        ShapeKind firstLayer;
        const char* glyph;  // of any layer; null for none
    };
    const Case cases[] = {
        {"", ShapeKind::Rect, nullptr},
        {"PanelBackground", ShapeKind::Rounded, nullptr},  // unknown: a rounded panel
        {"LockImg", ShapeKind::Rounded, nullptr},
        {"UnlockImg", ShapeKind::Rounded, "\u2713"},       // not taken for "lock"
        {"muteSprite", ShapeKind::Circle, "\u266A\u2715"},
        {"UnmuteSprite", ShapeKind::Circle, "\u266A"},     // not taken for "mute"
        {"PauseButton", ShapeKind::Circle, "\u275A\u275A"},
        {"coinIcon", ShapeKind::Circle, nullptr},
        {"round", ShapeKind::Rounded, nullptr},           // panels with rounded corners
        {"circle", ShapeKind::Circle, nullptr},
        {"HealthBarFill", ShapeKind::Rect, nullptr},      // a bar, not the health icon
        {"HealthIcon", ShapeKind::Rounded, "\u271A"},
        {"btn_settings", ShapeKind::Circle, "\u2699"},
        {"blocked", ShapeKind::Rounded, nullptr},          // whole words only, not "lock"
        {"padleft", ShapeKind::Circle, "\u25C0"},           // a driving pad, not the menu's arrow
        {"padgas", ShapeKind::Rounded, "\u25B2"},
    };
    for (const Case& c : cases) {
        const SpriteStyle& s = SpriteShapes::styleFor(c.sprite);
        ASSERT_FALSE(s.layers.empty()) << c.sprite;
        EXPECT_EQ(s.layers[0].kind, c.firstLayer) << c.sprite;
        std::string glyph;
        for (const SpriteLayer& l : s.layers)
            if (!l.glyph.empty()) glyph = l.glyph;
        EXPECT_EQ(glyph, c.glyph ? c.glyph : "") << c.sprite;
    }
}

TEST(SpriteShapes, LayersStayInsideTheImage) {
    for (const char* name : {"LockImg", "muteSprite", "coin", "star", "truck3", "padright", "anything"})
        for (const SpriteLayer& l : SpriteShapes::styleFor(name).layers) {
            EXPECT_GE(l.box.x, 0.0f);
            EXPECT_GE(l.box.y, 0.0f);
            EXPECT_LE(l.box.z, 1.0f);
            EXPECT_LE(l.box.w, 1.0f);
            EXPECT_LT(l.box.x, l.box.z) << name;
            EXPECT_LT(l.box.y, l.box.w) << name;
        }
}

}  // namespace
}  // namespace gh
