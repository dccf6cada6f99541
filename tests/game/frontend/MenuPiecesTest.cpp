/*
 * Checks two small menu components, each on a bare engine: one writes and sizes a label when its
 * first frame runs, the other marks its object to outlive a scene load.
 */
#include <gtest/gtest.h>

#include "FrontScene.h"
#include "frontend/KeepAcrossScenes.h"
#include "frontend/WatchToUnlockWeapon.h"
#include "platform/ui/Text.h"

// The label reads the count with a line break before "to unlock", sized to a sixtieth of the
// screen's width, rounded down.
TEST(WatchToUnlockWeapon, SaysTheCountAndFitsTheScreenWidth) {
    struct Case {
        int views;
        int screenWidth;
        const char* text;
        int fontSize;
    };
    // 1280 / 60 is 21.33 and gives 21, 2399 / 60 is 39.98 and gives 39, and a width of 59 gives a
    // size of 0.
    for (const Case& c : {Case{3, 1280, "Watch 3 videos\nto unlock", 21}, Case{0, 1920, "Watch 0 videos\nto unlock", 32},
                          Case{12, 59, "Watch 12 videos\nto unlock", 0}, Case{1, 2399, "Watch 1 videos\nto unlock", 39}}) {
        FrontScene scene;
        gh::Engine& e = scene.engine;
        // Takes the place of the 1280 wide device before the component can read the width.
        e.install(gh::ServiceSlot::Device, std::make_unique<gh::HeadlessDevice>(e, c.screenWidth, 720));
        gh::Text& label = e.createObject("Label").addComponent<gh::Text>();
        auto& watch = e.createObject("Watch").addComponent<WatchToUnlockWeapon>();
        watch.TotalViews = c.views;
        watch.WatchText = label;
        scene.frames(1);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.fontSize, c.fontSize);
    }
}

TEST(KeepAcrossScenes, MarksItsObjectToSurviveTheNextLoad) {
    FrontScene scene;
    gh::GameObject& kept = scene.engine.createObject("Kept");
    gh::GameObject& other = scene.engine.createObject("Other");
    kept.addComponent<KeepAcrossScenes>();
    // No frame has run, so the mark is set as soon as the component is added.
    EXPECT_TRUE(kept.keepAcrossScenes);
    EXPECT_FALSE(other.keepAcrossScenes);
}
