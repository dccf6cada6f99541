/*
 * Checks that a recorded session, played back in a fresh scene, gives the same button calls,
 * controls and elapsed ticks. PressScene supplies the same engine, buttons and watcher to each
 * test, and the tests then compare what its two logs hold: the UI recorder's calls and the
 * watcher's lines per frame. The first test goes the whole way from recorder through text to
 * player; the others build tapes by hand to try forced controls, a missing button, refused script
 * lines and the end hash.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "TestEngine.h"
#include "UiTestScene.h"
#include "app/GameVersion.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/StateHash.h"
#include "platform/prefs/Prefs.h"

using namespace gh;
using namespace gh::test;

namespace {

// Writes down what game code sees each frame: the back key and the driving controls.
class InputWatcher : public Component {
    GH_COMPONENT(InputWatcher)
public:
    std::vector<std::string> seen;
    void update() override {
        const DrivingControls& c = engine().input().controls();
        // One line per frame, so comparing two runs also compares their frame counts. Throttle
        // 0.25 with no steering, back key or nitro reads "0.25 0".
        seen.push_back(std::string(engine().input().backPressed() ? "back " : "") + toLogText(c.throttle) + " " +
                       toLogText(c.steer) + (c.nitro ? " nitro" : ""));
    }
};

// Two buttons share the name "Go"; only their place among their siblings tells them apart.
struct PressScene : UiScene {
    InputWatcher* watcher = nullptr;
    Button* right = nullptr;
    PressScene() {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Prefs});
        GameObject& hud = canvas("HUD");
        // The object is renamed after creation, but the call log still says "Left" or "Right", so
        // a press replayed on the wrong "Go" shows up.
        button("Left", hud, {-300, 0}, {100, 100}).gameObject().name = "Go";
        right = &button("Right", hud, {300, 0}, {100, 100});
        right->gameObject().name = "Go";
        watcher = &engine.createObject("Watcher").addComponent<InputWatcher>();
    }
};

}  // namespace

TEST(ReplayPlayback, PlaysBackEveryKindOfPress) {
    PressScene recorded;
    // Set before the recorder is made, as the tape is expected to list this value under its
    // progress.
    recorded.engine.prefs().setInt("LevelsUnlocked", 3);
    auto recorder = std::make_unique<ReplayRecorder>(recorded.engine, 42, "Theme1", 7);
    recorded.frame();
    recorded.ui->click(*recorded.right);
    recorded.frame();
    recorded.input->pressBack();
    recorded.frame();
    recorded.input->queuePointer({PointerPhase::Down, {340, 360}, 0});  // on the left "Go"
    recorded.frame();
    recorded.input->queuePointer({PointerPhase::Up, {340, 360}, 0});
    // The controls are held for 3 frames while 4 are run, so the tape has to carry their release
    // as well.
    recorded.input->scripted().hold({0.7f, 0.0f, -0.25f, false, true}, 3);
    for (int i = 0; i < 4; ++i) recorded.frame();
    recorded.engine.frame(FrameTicks / 2);  // a short frame, as a window may give
    const std::string text = recorder->finish(StateHash::of(recorded.engine)).toText();
    recorder.reset();
    // The back key leaves no entry here; it is compared through the watcher's lines further down.
    ASSERT_EQ(recorded.recorder->calls,
              (std::vector<std::string>{"Right press", "Right release", "Right click", "Left press", "Left release",
                                        "Left click"}));

    ReplayTape tape;
    std::string error;
    // Playback uses the tape read back from text, so anything lost in writing or reading would
    // show in the comparisons below.
    ASSERT_TRUE(ReplayTape::fromText(text, "test", tape, error)) << error;
    EXPECT_EQ(tape.seed, 42u);
    EXPECT_EQ(tape.scene, "Theme1");
    EXPECT_EQ(tape.data, 7u);
    EXPECT_EQ(tape.version, gameVersion());
    EXPECT_EQ(tape.progress, (std::vector<std::pair<std::string, PrefValue>>{{"LevelsUnlocked", PrefValue(3)}}));

    PressScene played;
    ReplayPlayer player(played.engine, tape);
    while (!player.done()) played.engine.frame(player.prepareFrame());
    EXPECT_EQ(played.recorder->calls, recorded.recorder->calls);
    EXPECT_EQ(played.watcher->seen, recorded.watcher->seen);
    // The totals agree only if the short last frame is replayed at its own half length rather than
    // a full one.
    EXPECT_EQ(played.engine.time().unscaledTicks(), recorded.engine.time().unscaledTicks());
    EXPECT_EQ(played.warnings(), 0u);
}

TEST(ReplayPlayback, ForcedControlsOverrideEveryDevice) {
    PressScene scene;
    // The device holds full throttle and steering for longer than this test runs, so a reading of
    // 0.25 can only come from the tape.
    scene.input->scripted().hold({1.0f, 0.0f, 1.0f, true, false}, 5);
    ReplayTape tape;
    tape.frames.push_back(ReplayFrame{FrameTicks, {0.25f, 0.0f, 0.0f, false, false}, {}});
    {
        // The inner block matters: the player must be destroyed before the next frame, which
        // expects the device's values again.
        ReplayPlayer player(scene.engine, tape);
        scene.engine.frame(player.prepareFrame());
        EXPECT_EQ(scene.watcher->seen.back(), "0.25 0");
    }
    // Once the replay is over the devices drive again.
    scene.frame();
    EXPECT_EQ(scene.watcher->seen.back(), "1 1");
}

TEST(ReplayPlayback, AButtonThatIsNotThereIsReported) {
    PressScene scene;
    ReplayTape tape;
    // Only two objects under HUD are called "Go", so index 2, counted from zero, is past the last
    // one.
    tape.frames.push_back(ReplayFrame{FrameTicks, {}, {ReplayEvent::click("HUD/Go#2")}});
    ReplayPlayer player(scene.engine, tape);
    scene.engine.frame(player.prepareFrame());
    EXPECT_TRUE(scene.recorder->calls.empty());
    EXPECT_EQ(scene.warnings(), 1u);
}

TEST(ReplayPlayback, ARecordingRunsOnlyTheScriptLinesItMayKeep) {
    // A tape made by hand, past the reader: the player still runs no command but those kept.
    PressScene scene;
    const std::string shot = testing::TempDir() + "replay-shot.png";
    // A picture left by an earlier run would make the check for a missing file fail.
    std::remove(shot.c_str());
    ReplayTape tape;
    tape.frames.push_back(ReplayFrame{FrameTicks, {},
                                      {ReplayEvent::scriptLine("screenshot \"" + shot + "\""),
                                       ReplayEvent::scriptLine("pref set coins 5")}});
    ReplayPlayer player(scene.engine, tape);
    // Captured only to keep the expected warning out of the test output; the text itself is
    // dropped.
    testing::internal::CaptureStderr();
    scene.engine.frame(player.prepareFrame());
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(shot));
    // The kept command stands after the refused one, so this also shows that a refusal does not
    // stop the rest of the frame's lines.
    EXPECT_EQ(scene.engine.prefs().getInt("coins"), 5);
    EXPECT_EQ(scene.warnings(), 1u);
}

TEST(ReplayPlayback, TheEndStateIsCheckedWhenTheRecordingHasOne) {
    PressScene scene;
    ReplayTape tape;
    tape.frames.push_back(ReplayFrame{FrameTicks, {}, {}});
    tape.after = {ReplayEvent::scriptLine("pref set coins 9")};
    ReplayPlayer old(scene.engine, tape);
    // No end hash is set yet, so an arbitrary number has to pass.
    EXPECT_TRUE(old.endsAsRecorded(1234)) << "an old recording says nothing of its end";
    scene.engine.frame(old.prepareFrame());
    old.playAfter();
    EXPECT_EQ(scene.engine.prefs().getInt("coins"), 9);
    // Taken after playAfter(), so the hash covers the changed coins value if preferences count
    // towards the state.
    const uint64_t end = StateHash::of(scene.engine);
    tape.endHash = end;
    ReplayPlayer checked(scene.engine, tape);
    EXPECT_TRUE(checked.endsAsRecorded(end));
    EXPECT_EQ(scene.engine.log().lines().count(LogLevel::Error), 0u);
    // One off is enough to fail, and the error count going from 0 to 1 shows that only the
    // mismatch is logged.
    EXPECT_FALSE(checked.endsAsRecorded(end + 1));
    EXPECT_EQ(scene.engine.log().lines().count(LogLevel::Error), 1u);
}
