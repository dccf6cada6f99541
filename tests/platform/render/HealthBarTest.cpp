// The health bar shows the x scale the game gives its object, kept within an empty and a full bar.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/HealthBar.h"

namespace gh {
namespace {

TEST(HealthBar, FillIsTheClampedXScaleAndTurnsRedBelowAThird) {
    Engine engine;
    auto& bar = engine.createObject("health").addComponent<HealthBar>();
    struct Case {
        float scale;
        float fill;
        bool low;
    };
    // A zombie hit below 0 gets a negative scale.
    const Case cases[] = {{1.0f, 1.0f, false}, {0.5f, 0.5f, false}, {0.3f, 0.3f, true},
                          {-0.25f, 0.0f, true}, {1.5f, 1.0f, false}};
    for (const Case& c : cases) {
        bar.transform().setLocalScale({c.scale, 1.0f, 1.0f});
        EXPECT_FLOAT_EQ(bar.fill(), c.fill) << c.scale;
        EXPECT_EQ(bar.currentFillColour() == bar.lowColour, c.low) << c.scale;
    }
}

}  // namespace
}  // namespace gh
