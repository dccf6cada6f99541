/*
 * Checks that an image's fill amount reads back between 0 and 1 whether assigned, changed by
 * compound operators or written raw through reflection, and that a straight fill cuts the
 * rectangle and the texture coordinates by the same share.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"

using namespace gh;

TEST(ImageFill, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float written;
        float reads;
    };
    // NaN fails every ordered comparison, so a clamp that only tests for too low or too high would
    // let it through.
    const Case cases[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {NAN, 0.0f}};
    for (const Case& c : cases) {
        Image img;
        img.fillAmount = c.written;
        EXPECT_EQ(float(img.fillAmount), c.reads) << c.written;
    }
    Image img;
    img.fillAmount = 0.95f;
    img.fillAmount += 0.1f;
    EXPECT_EQ(float(img.fillAmount), 1.0f);
    img.fillAmount -= 3.0f;
    EXPECT_EQ(float(img.fillAmount), 0.0f);
}

TEST(ImageFill, AValueWrittenThroughReflectionReadsClamped) {
    Image img;
    FieldFinder finder("fillAmount");
    img.reflect(finder);
    ASSERT_TRUE(finder.found());
    *static_cast<float*>(finder.found()->ptr) = 1.5f;
    // The raw write bypasses the field's operators, so 1.5 can only become 1 at the moment it is
    // read.
    EXPECT_EQ(float(img.fillAmount), 1.0f);
}

TEST(ImageFill, LinearFillsShowTheFilledPartFromTheOrigin) {
    const ScreenRect r{{100, 50}, {300, 150}};
    struct Case {
        FillMethod method;
        int origin;
        ScreenRect rect;
        glm::vec2 uvMin, uvMax;
    };
    // The rectangle is 200 by 100, so a quarter is 50 across or 25 up; origin 1 counts from the
    // far side, giving x 250 to 300 and u 0.75 to 1. Radial comes back whole.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {{100, 50}, {150, 150}}, {0, 0}, {0.25f, 1}},
        {FillMethod::Horizontal, 1, {{250, 50}, {300, 150}}, {0.75f, 0}, {1, 1}},
        {FillMethod::Vertical, 0, {{100, 50}, {300, 75}}, {0, 0}, {1, 0.25f}},
        {FillMethod::Vertical, 1, {{100, 125}, {300, 150}}, {0, 0.75f}, {1, 1}},
        {FillMethod::Radial, 0, r, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        Image img;
        img.fillAmount = 0.25f;
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        const ImageFill f = img.linearFill(r);
        EXPECT_EQ(f.rect.min, c.rect.min) << int(c.method) << "/" << c.origin;
        EXPECT_EQ(f.rect.max, c.rect.max) << int(c.method) << "/" << c.origin;
        EXPECT_EQ(f.uvMin, c.uvMin) << int(c.method) << "/" << c.origin;
        EXPECT_EQ(f.uvMax, c.uvMax) << int(c.method) << "/" << c.origin;
    }
}
