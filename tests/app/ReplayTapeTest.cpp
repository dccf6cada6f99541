/*
 * Checks the text form of a ReplayTape from three sides: a full tape must come back unchanged,
 * damaged text must be refused with a message naming the file, and unreachable paths must be
 * reported. sampleTape supplies the awkward values for the first check. Throughout, fromText, load
 * and save signal failure by returning false and putting the reason in error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/ReplayTape.h"

using namespace gh;

namespace {

ReplayTape sampleTape() {
    ReplayTape t;
    t.seed = 987654321;
    t.scene = "Theme 1";
    // The space, the quotes, the tab and the final backslash all need care in a format split into
    // words and lines; an int beside a string shows that the type is kept too.
    t.progress = {{"LevelsUnlocked", PrefValue(4)}, {"odd \"key\"", PrefValue(std::string("two words\tand \\"))}};
    ReplayFrame f;
    f.ticks = 12000;
    // One float step above 0.3 is about 0.30000004; printed with six digits it would read back as
    // 0.3 and fail the exact comparison.
    f.controls = {0.1f, 0.0f, -std::nextafter(0.3f, 1.0f), true, false};
    f.before = {ReplayEvent::screenSize({1920, 1080}), ReplayEvent::click("Canvas/Grid/Level#2"), ReplayEvent::back(),
                ReplayEvent::pointerEvent({PointerPhase::Up, {12.5f, 700.25f}, 3}),
                ReplayEvent::pointerEvent({PointerPhase::Scroll, {640.5f, 300.0f}, 0, {0.0f, -std::nextafter(1.5f, 2.0f)}}),
                ReplayEvent::operation("switchCam"),
                ReplayEvent::scriptLine("spawn zombies/Runner \"R 1\" 0 0 -40")};
    t.frames.push_back(f);
    // Only the first frame of the run has events, so the next two can join it: three frames of
    // 12000 ticks become one line starting "frames 3 12000".
    f.before.clear();
    t.frames.push_back(f);  // same as the one before: shares its line
    t.frames.push_back(f);
    f.ticks = 9001;
    f.controls.nitro = true;
    t.frames.push_back(f);
    return t;
}

}  // namespace

TEST(ReplayTape, TextKeepsEveryFrameBitForBit) {
    const ReplayTape original = sampleTape();
    const std::string text = original.toText();
    ReplayTape back;
    std::string error;
    ASSERT_TRUE(ReplayTape::fromText(text, "t.replay", back, error)) << error << "\n" << text;
    EXPECT_EQ(back.seed, original.seed);
    EXPECT_EQ(back.scene, original.scene);
    EXPECT_EQ(back.progress, original.progress);
    ASSERT_EQ(back.frames.size(), original.frames.size());
    for (size_t i = 0; i < back.frames.size(); ++i) {
        const ReplayFrame &a = original.frames[i], &b = back.frames[i];
        EXPECT_EQ(b.ticks, a.ticks) << i;
        EXPECT_EQ(b.controls.throttle, a.controls.throttle) << i;
        EXPECT_EQ(b.controls.steer, a.controls.steer) << i;
        EXPECT_EQ(b.controls.handbrake, a.controls.handbrake) << i;
        EXPECT_EQ(b.controls.nitro, a.controls.nitro) << i;
        ASSERT_EQ(b.before.size(), a.before.size()) << i;
        for (size_t j = 0; j < a.before.size(); ++j) {
            // The same fields are compared whatever the kind, so those an event does not use must
            // come back equal too.
            EXPECT_EQ(b.before[j].kind, a.before[j].kind);
            EXPECT_EQ(b.before[j].name, a.before[j].name);
            EXPECT_EQ(b.before[j].pointer.phase, a.before[j].pointer.phase);
            EXPECT_EQ(b.before[j].pointer.position, a.before[j].pointer.position);
            EXPECT_EQ(b.before[j].pointer.pointer, a.before[j].pointer.pointer);
            EXPECT_EQ(b.before[j].pointer.scroll, a.before[j].pointer.scroll);
            EXPECT_EQ(b.before[j].screen, a.before[j].screen);
        }
    }
    // Like frames in a row share one line, the presses before the first of them leading it.
    EXPECT_NE(text.find("frames 3 12000"), std::string::npos) << text;
}

TEST(ReplayTape, BadFilesNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "r.replay: not a grimhaul replay"},
        {"grimhaul-replay 2\n", "r.replay: not a grimhaul replay"},
        {"grimhaul-replay 1\nseed -4\n", "r.replay: line 2: bad seed"},
        {"grimhaul-replay 1\n\nframes 0 12000 0 0 0 0 0\n", "r.replay: line 3: bad frames line"},
        {"grimhaul-replay 1\nframes 1 12000 0 0 0 2 0\n", "r.replay: line 2: bad frames line"},
        {"grimhaul-replay 1\nframes 1 12000 fast 0 0 0 0\n", "r.replay: line 2: bad frames line"},
        {"grimhaul-replay 1\npointer sideways 1 2 0\n", "r.replay: line 2: bad pointer event"},
        {"grimhaul-replay 1\nwheel 1 2 down 0\n", "r.replay: line 2: bad wheel event"},
        {"grimhaul-replay 1\npref \"k\" int 99999999999\n", "r.replay: line 2: bad integer"},
        {"grimhaul-replay 1\nclick \"Open\n", "r.replay: line 2: unclosed quote"},
        {"grimhaul-replay 1\njump 3\n", "r.replay: line 2: unknown or malformed line"},
        {"grimhaul-replay 1\nframes 1 12000 0 0 0 0 0\nback\n", "r.replay: presses after the last frame"},
    };
    for (const Case& c : cases) {
        ReplayTape t;
        std::string error;
        EXPECT_FALSE(ReplayTape::fromText(c.text, "r.replay", t, error)) << c.text;
        // Finding the message at position 0 is a starts-with check, so the error may say more
        // after it.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << "\ngave: " << error;
    }
}

TEST(ReplayTape, MissingFileSaysSo) {
    ReplayTape t;
    std::string error;
    EXPECT_FALSE(ReplayTape::load("/nonexistent/dir/r.replay", t, error));
    EXPECT_EQ(error, "cannot read the replay /nonexistent/dir/r.replay");
    // error still holds the load message here, so save has to replace it, not add to it.
    EXPECT_FALSE(sampleTape().save("/nonexistent/dir/r.replay", error));
    EXPECT_EQ(error, "cannot write the replay /nonexistent/dir/r.replay");
}
