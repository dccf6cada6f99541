/*
 * Tests four small menu components, each on objects made in a fresh FrontScene: a test adds the
 * component, sets its public fields, runs frames and reads what it did to the text, image or
 * position beside it. Frames stand for time, 60 to the second. KeepAcrossScenes needs none, as its
 * mark is there as soon as it is added.
 */
#include <gtest/gtest.h>

#include "FrontScene.h"
#include "frontend/KeepAcrossScenes.h"
#include "frontend/NoticeLine.h"
#include "frontend/RefusalCue.h"
#include "frontend/WatchToUnlockWeapon.h"
#include "platform/ui/Image.h"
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
    // The widths try the rounding: 1280 / 60 is 21.3 and gives 21, 2399 / 60 is 39.98 and gives
    // 39, and 59 gives a size of 0. A count of 1 keeps the plural "videos".
    for (const Case& c : {Case{3, 1280, "Watch 3 videos\nto unlock", 21}, Case{0, 1920, "Watch 0 videos\nto unlock", 32},
                          Case{12, 59, "Watch 12 videos\nto unlock", 0}, Case{1, 2399, "Watch 1 videos\nto unlock", 39}}) {
        FrontScene scene;
        gh::Engine& e = scene.engine;
        // Replaces the 1280x720 device that FrontScene set up, before the first frame lets the
        // component read the width.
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
    EXPECT_TRUE(kept.keepAcrossScenes);
    EXPECT_FALSE(other.keepAcrossScenes);
}

// The cue moves its element and tints it while it plays, and leaves it exactly as it found it,
// however often it is pressed; it tints a label's text, or an image where there is no text.
TEST(RefusalCue, ShakesAndFlashesThenRestsWhereItWas) {
    for (const bool onText : {true, false}) {
        SCOPED_TRACE(onText ? "text" : "image");
        FrontScene scene;
        gh::GameObject& price = scene.engine.createObject("Price");
        price.transform().setLocalPosition({30.0f, 5.0f, 0.0f});
        const glm::vec4 own{1.0f, 1.0f, 1.0f, 1.0f};
        // A reference into the component, so the checks below read the live colour for text and
        // image alike.
        glm::vec4& tint = onText ? price.addComponent<gh::Text>().color : price.addComponent<gh::Image>().color;
        tint = own;
        auto& cue = price.addComponent<RefusalCue>();
        scene.frames(1);
        // Each new press comes four frames into the last one, while the element is shifted and
        // tinted. A cue that took that state as its rest would drift, and the exact comparisons at
        // the end would fail.
        for (int press = 0; press < 3; ++press) {
            cue.Play();
            scene.frames(4);
            EXPECT_TRUE(cue.playing);
            EXPECT_NE(price.transform().localPosition().x, 30.0f) << "press " << press;
            EXPECT_EQ(price.transform().localPosition().y, 5.0f);
            EXPECT_GT(own.g - tint.g, 0.1f) << "press " << press << ": flashed towards red";
        }
        // The wait follows the cue's own length, with two frames spare for the fraction the cast
        // drops.
        scene.frames(int(cue.seconds * 60.0f) + 2);
        EXPECT_FALSE(cue.playing);
        EXPECT_EQ(price.transform().localPosition(), glm::vec3(30.0f, 5.0f, 0.0f));
        EXPECT_EQ(tint, own);
    }
}

TEST(NoticeLine, ShowsALineForItsTimeAndANewerLineStartsItAgain) {
    FrontScene scene;
    gh::GameObject& line = scene.engine.createObject("Notice");
    gh::Text& text = line.addComponent<gh::Text>();
    auto& notice = line.addComponent<NoticeLine>();
    notice.seconds = 1.0f;
    scene.frames(1);
    notice.Say("NOT ENOUGH COINS");
    EXPECT_EQ(text.text, "NOT ENOUGH COINS");
    scene.frames(45);
    notice.Say("LEVEL 6 IS LOCKED");
    // Now 90 frames after the first line, whose second ended at frame 60, but just 45 after the
    // newer one. The 16 frames that follow bring that to 61, past its own second.
    scene.frames(45);
    EXPECT_EQ(text.text, "LEVEL 6 IS LOCKED") << "the first line's time does not clear the second";
    scene.frames(16);
    EXPECT_EQ(text.text, "");
}
