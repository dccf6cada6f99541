/*
 * Checks that a recorded run survives the trip through its text form, and that the reader turns
 * down text that breaks the format. sampleTape() builds a tape whose values are easy to lose in
 * text, and the round-trip tests send it through toText() and fromText() and compare both sides.
 * The refusal tests put a bad line at a known place, often inside recording(), and compare the
 * start of the error message. The other tests cover the older format 1, long runs of equal frames,
 * line endings, and loading from and saving to disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/ReplayTape.h"

using namespace gh;

namespace {

ReplayTape sampleTape() {
    ReplayTape t;
    t.version = "1.2.3";
    t.data = 0xfedcba9876543210ull;
    t.seed = 987654321;
    t.scene = "Theme 1";
    // The second key holds quotes, and its value a tab and a backslash, so the writer has to
    // escape them and the reader has to undo it. The two entries also cover both an integer and a
    // string value.
    t.progress = {{"LevelsUnlocked", PrefValue(4)}, {"odd \"key\"", PrefValue(std::string("two words\tand \\"))}};
    ReplayFrame f;
    f.ticks = 12000;
    // std::nextafter gives the float right beside 0.3f, about 0.30000004. Written with six digits
    // it would come out as 0.3 and read back as a different float, so it survives only if the text
    // carries enough digits. The scroll value beside 1.5f below asks the same of an event.
    f.controls = {0.1f, 0.0f, -std::nextafter(0.3f, 1.0f), true, false};
    f.before = {ReplayEvent::screenSize({1920, 1080}), ReplayEvent::click("Canvas/Grid/Level#2"), ReplayEvent::back(),
                ReplayEvent::pointerEvent({PointerPhase::Up, {12.5f, 700.25f}, 3}),
                ReplayEvent::pointerEvent({PointerPhase::Scroll, {640.5f, 300.0f}, 0, {0.0f, -std::nextafter(1.5f, 2.0f)}}),
                ReplayEvent::operation("switchCam"),
                ReplayEvent::scriptLine("spawn zombies/Runner \"R 1\" 0 0 -40")};
    t.addFrame(f);
    // The events happen before the first frame only. The two frames added next have none of their
    // own and the same ticks and controls, so they can join its run.
    f.before.clear();
    t.addFrame(f);  // same as the one before: one run with it
    t.addFrame(f);
    // Different ticks and a changed control start a second run. The tape then holds a run of 3
    // frames and a run of 1, which is why frameCount() is expected to be 4.
    f.ticks = 9001;
    f.controls.nitro = true;
    t.addFrame(f);
    t.after = {ReplayEvent::scriptLine("set GameManager.levelTarget 99")};
    // The top hex digit is zero on purpose: the reader refuses an end value with digits missing,
    // so the writer must keep leading zeros.
    t.endHash = 0x0123456789abcdefull;
    return t;
}

// The sizes are compared first because the loop indexes b by the length of a. A failing ASSERT
// returns from this helper only, so the calling test still goes on to its next statement.
void expectSameEvents(const std::vector<ReplayEvent>& a, const std::vector<ReplayEvent>& b) {
    ASSERT_EQ(b.size(), a.size());
    for (size_t j = 0; j < a.size(); ++j) {
        EXPECT_EQ(b[j].kind, a[j].kind);
        EXPECT_EQ(b[j].name, a[j].name);
        EXPECT_EQ(b[j].pointer.phase, a[j].pointer.phase);
        EXPECT_EQ(b[j].pointer.position, a[j].pointer.position);
        EXPECT_EQ(b[j].pointer.pointer, a[j].pointer.pointer);
        EXPECT_EQ(b[j].pointer.scroll, a[j].pointer.scroll);
        EXPECT_EQ(b[j].screen, a[j].screen);
    }
}

// A whole recording around the given lines, as the recorder writes one.
std::string recording(const std::string& lines) {
    return "grimhaul-replay 2\nversion \"1.0.0\"\ndata 0123456789abcdef\nseed 1\n" + lines +
           "end 00000000000000ff\n";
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
    EXPECT_EQ(back.version, original.version);
    EXPECT_EQ(back.data, original.data);
    EXPECT_EQ(back.endHash, original.endHash);
    // The entries of frames are runs, not single frames, so equal sizes mean the same split into
    // runs. The size must match before the loop indexes both sides.
    ASSERT_EQ(back.frames.size(), original.frames.size());
    EXPECT_EQ(back.frameCount(), 4);
    for (size_t i = 0; i < back.frames.size(); ++i) {
        const ReplayFrame &a = original.frames[i], &b = back.frames[i];
        EXPECT_EQ(b.count, a.count) << i;
        EXPECT_EQ(b.ticks, a.ticks) << i;
        EXPECT_EQ(b.controls.throttle, a.controls.throttle) << i;
        EXPECT_EQ(b.controls.steer, a.controls.steer) << i;
        EXPECT_EQ(b.controls.handbrake, a.controls.handbrake) << i;
        EXPECT_EQ(b.controls.nitro, a.controls.nitro) << i;
        expectSameEvents(a.before, b.before);
    }
    expectSameEvents(original.after, back.after);
    // Like frames in a row share one line, the presses before the first of them leading it.
    EXPECT_NE(text.find("frames 3 12000"), std::string::npos) << text;
}

TEST(ReplayTape, BadFilesNameTheLine) {
    struct Case {
        std::string text;
        const char* message;
    };
    // One run longer than the limit is refused on its own line. With the limit at 50000000, half
    // is 25000001: each such run is within bounds, but two make 50000002, so the total is what
    // fails, on the second line. Its throttle differs from the first, so the two are distinct
    // runs.
    const std::string huge = std::to_string(ReplayTape::MaxFrames + 1);
    const std::string half = std::to_string(ReplayTape::MaxFrames / 2 + 1);
    const Case cases[] = {
        {"", "r.replay: not a grimhaul replay"},
        {"grimhaul-replay 3\n", "r.replay: not a grimhaul replay"},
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
        // Only what the recorder writes: no script line that checks, waits or writes a file,
        // no operation but the ones keys run.
        {recording("script \"screenshot some/file\"\n"), "r.replay: line 5: not a script line a recording keeps"},
        {recording("script \"wait 99999\"\n"), "r.replay: line 5: not a script line a recording keeps"},
        {recording("script \"pref expect coins 1\"\n"), "r.replay: line 5: not a script line a recording keeps"},
        {recording("script \"\\\"set\\\" A.b 1\"\n"), "r.replay: line 5: not a script line a recording keeps"},
        {recording("operation \"Quit\"\n"), "r.replay: line 5: not an operation a key runs"},
        // Counts and values no recorder writes, refused before anything is made of them.
        {recording("frames 1000000000000 12000 0 0 0 0 0\n"), "r.replay: line 5: bad frames line"},
        {recording("frames " + huge + " 12000 0 0 0 0 0\n"), "r.replay: line 5: bad frames line"},
        {recording("frames " + half + " 12000 0 0 0 0 0\nframes " + half + " 12000 1 0 0 0 0\n"),
         "r.replay: line 6: more than 50000000 frames in all"},
        {recording("frames 1 1000000000000000 0 0 0 0 0\n"), "r.replay: line 5: bad frames line"},
        {recording("frames 1 12000 2 0 0 0 0\n"), "r.replay: line 5: bad frames line"},
        {recording("frames 1 12000 0 -0.5 0 0 0\n"), "r.replay: line 5: bad frames line"},
        {recording("frames 1 12000 0 0 nan 0 0\n"), "r.replay: line 5: bad frames line"},
        {recording("frames 1 12000 0 0 -inf 0 0\n"), "r.replay: line 5: bad frames line"},
        {recording("pointer down 1 2 10\n"), "r.replay: line 5: bad pointer event"},
        {recording("pointer down nan 2 0\n"), "r.replay: line 5: bad pointer event"},
        {recording("wheel 1 2 0 inf\n"), "r.replay: line 5: bad wheel event"},
        {recording("screen 0 0\n"), "r.replay: line 5: bad screen size"},
        {recording("screen 1280 1e30\n"), "r.replay: line 5: bad screen size"},
        // The version, the data and the end state: whole, once, and nothing after the end.
        {"grimhaul-replay 2\nversion \"1.0.0\"\ndata 0123456789abcdef\nframes 1 12000 0 0 0 0 0\n",
         "r.replay: no end line: the recording is cut short"},
        {"grimhaul-replay 2\ndata 0123456789abcdef\nend 0123456789abcdef\n", "r.replay: no version or data line"},
        {"grimhaul-replay 2\nversion \"1.0.0\"\nend 0123456789abcdef\n", "r.replay: no version or data line"},
        {"grimhaul-replay 2\ndata 0123456789ABCDEF\n", "r.replay: line 2: bad data fingerprint"},
        {"grimhaul-replay 2\nend 12345\n", "r.replay: line 2: bad end state"},
        {recording("") + "frames 1 12000 0 0 0 0 0\n", "r.replay: line 6: a line after the end line"},
        {"grimhaul-replay 1\nend 0123456789abcdef\n", "r.replay: line 2: unknown or malformed line"},
    };
    for (const Case& c : cases) {
        ReplayTape t;
        std::string error;
        EXPECT_FALSE(ReplayTape::fromText(c.text, "r.replay", t, error)) << c.text;
        // rfind with position 0 can match only at the very start, so this is a prefix test: the
        // message may go on after the expected part, for instance to quote the line.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << "\ngave: " << error;
    }
}

// Exactly MaxFrames is still accepted, the other side of the limit from the refused MaxFrames + 1.
// The run stays a single entry with a count, so memory doesn't grow with the number of frames.
TEST(ReplayTape, ManyLikeFramesTakeTheRoomOfOne) {
    ReplayTape t;
    std::string error;
    const std::string many = std::to_string(ReplayTape::MaxFrames);
    ASSERT_TRUE(ReplayTape::fromText(recording("frames " + many + " 12000 0 0 0 0 0\n"), "r.replay", t, error)) << error;
    EXPECT_EQ(t.frames.size(), 1u);
    EXPECT_EQ(t.frameCount(), ReplayTape::MaxFrames);
}

TEST(ReplayTape, WindowsLineEndingsReadTheSame) {
    const std::string text = sampleTape().toText();
    std::string crlf;
    // Both branches are std::string so that the conditional has one type. Comparing the rewritten
    // text with the original shows that no carriage return slipped into a stored value.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ReplayTape back;
    std::string error;
    ASSERT_TRUE(ReplayTape::fromText(crlf, "crlf.replay", back, error)) << error;
    EXPECT_EQ(back.toText(), text);
}

TEST(ReplayTape, AnOldRecordingReadsWithNothingToCheck) {
    ReplayTape t;
    std::string error;
    // The press stands before the frames line because it belongs to the run that follows; format 1
    // refuses presses after the last frame.
    ASSERT_TRUE(ReplayTape::fromText("grimhaul-replay 1\nseed 3\nback\nframes 2 12000 1 0 0 0 0\n", "old.replay", t,
                                     error))
        << error;
    EXPECT_TRUE(t.old());
    EXPECT_EQ(t.frameCount(), 2);
    EXPECT_FALSE(sampleTape().old());
    // Written back, it stays a recording of the old kind, which reads again.
    ReplayTape again;
    EXPECT_TRUE(ReplayTape::fromText(t.toText(), "again.replay", again, error)) << error << "\n" << t.toText();
    EXPECT_TRUE(again.old());
}

TEST(ReplayTape, ABadLineIsShownCutAndWithItsControlBytesEscaped) {
    // The first bytes are a terminal's clear-screen sequence and a bell, which would act on the
    // terminal if the message were printed raw. The thousand letters after them force the cut, so
    // the message must stay under 300 bytes and say that more followed.
    const std::string line = "jump \x1b[2J\x07" + std::string(1000, 'x');
    ReplayTape t;
    std::string error;
    ASSERT_FALSE(ReplayTape::fromText("grimhaul-replay 1\r\n" + line + "\r\n", "r.replay", t, error));
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    EXPECT_EQ(error.find('\r'), std::string::npos) << error;
    EXPECT_NE(error.find("jump \\x1b[2J\\x07xxx"), std::string::npos) << error;
    EXPECT_NE(error.find("more bytes)"), std::string::npos) << error;
    EXPECT_LT(error.size(), 300u);
}

TEST(ReplayTape, MissingFileSaysSo) {
    ReplayTape t;
    std::string error;
    EXPECT_FALSE(ReplayTape::load("/nonexistent/dir/r.replay", t, error));
    EXPECT_EQ(error, "cannot read the replay /nonexistent/dir/r.replay: no such file");
    EXPECT_FALSE(ReplayTape::load(".", t, error));
    EXPECT_EQ(error, "cannot read the replay .: it is a folder");
    // This device never reaches an end, so the kind of file has to be checked before its content
    // is read, or the load would not finish.
    EXPECT_FALSE(ReplayTape::load("/dev/zero", t, error));
    EXPECT_EQ(error, "cannot read the replay /dev/zero: it is not a regular file");
    EXPECT_FALSE(sampleTape().save("/nonexistent/dir/r.replay", error));
    EXPECT_EQ(error, "cannot write the replay /nonexistent/dir/r.replay");
}

// The recordings kept with the tests (the fuzzer's seeds too) are ones the reader takes.
TEST(ReplayTape, TheRecordingsKeptWithTheTestsRead) {
    // Counting the files keeps the test from passing on an empty folder, where the loop would
    // check nothing.
    size_t read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GH_RECORDINGS_DIR)) {
        ReplayTape t;
        std::string error;
        EXPECT_TRUE(ReplayTape::load(entry.path().string(), t, error)) << error;
        // The name decides which format is expected: only old_format.replay may be of the old
        // kind, so another format 1 file added to the folder under a different name fails here.
        EXPECT_EQ(t.old(), entry.path().filename() == "old_format.replay") << entry.path();
        EXPECT_GT(t.frameCount(), 0) << entry.path();
        ++read;
    }
    EXPECT_GE(read, 4u);
}
