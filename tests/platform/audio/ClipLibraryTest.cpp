/*
 * Renders the library's clips and measures the samples: length, loudness, repeatability, and how
 * much of the engine loops lies above what small speakers lose. Each test makes its own
 * ClipLibrary and goes from a name through find() to the index that length() and render() take. A
 * name the library lacks gives -1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/audio/ClipLibrary.h"

using namespace gh;

namespace {

struct ClipCase {
    const char* name;
    bool loops;
};

// The names scenes refer to.
const ClipCase Clips[] = {
    {ClipLibrary::ButtonSound, false}, {ClipLibrary::Crash1, false},       {ClipLibrary::Crash2, false},
    {ClipLibrary::Kill, false},        {ClipLibrary::PickUp, false},
    {ClipLibrary::MenuMusic, true},    {ClipLibrary::LevelMusic, true},    {ClipLibrary::CompleteMusic, false},
    {ClipLibrary::FailMusic, false},   {"engine1", true},                  {"engine2", true},
    {"engine3", true},                 {"engine4", true},
};

// The share of a clip's energy above cutOff hertz (a first-order high pass).
double shareAbove(const AudioClip& clip, double cutOff) {
    // The factor nears 1 as the cut-off falls: at 150 Hz and 44100 samples a second, rc is about
    // 1.06 ms and dt 0.023 ms, so a is about 0.98.
    const double rc = 1.0 / (2.0 * M_PI * cutOff), dt = 1.0 / clip.sampleRate, a = rc / (rc + dt);
    double all = 0, high = 0, y = 0, last = 0;
    for (int16_t s : clip.samples) {
        // Only changes in the input feed y, so a steady level dies away. The slope is gentle: a
        // tone right at cutOff still counts for about half its energy.
        y = a * (y + s - last);
        last = s;
        all += double(s) * s;
        high += y * y;
    }
    // A silent or empty clip gives 0 instead of dividing by zero.
    return all > 0 ? high / all : 0;
}

}  // namespace

TEST(ClipLibrary, EveryClipRendersToItsLengthAudiblyWithoutClipping) {
    ClipLibrary lib;
    for (const ClipCase& c : Clips) {
        SCOPED_TRACE(c.name);
        const int i = lib.find(c.name);
        ASSERT_GE(i, 0);
        const AudioClip clip = lib.render(i);
        // One sample of slack, as a clip holds a whole number of samples.
        EXPECT_NEAR(clip.length(), lib.length(i), 1.0f / float(clip.sampleRate));
        int peak = 0;
        double energy = 0;
        for (int16_t s : clip.samples) {
            // Held as an int so that -32768 counts as 32768 and fails the limit below.
            peak = std::max(peak, std::abs(int(s)));
            energy += double(s) * s;
        }
        const double rms = std::sqrt(energy / double(clip.samples.size()));
        EXPECT_GT(rms, 300.0) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "hits the rail";
    }
}

TEST(ClipLibrary, TracksAreLongEnoughToCarryAScreen) {
    ClipLibrary lib;
    for (const char* music : {ClipLibrary::MenuMusic, ClipLibrary::LevelMusic})
        EXPECT_GE(lib.length(lib.find(music)), 5.0f) << music;
    EXPECT_LE(lib.length(lib.find(ClipLibrary::ButtonSound)), 0.2f);
}

TEST(ClipLibrary, UnknownNamesAreNotFound) {
    ClipLibrary lib;
    for (const char* bad : {"", "ButtonSound", "buttonsound ", "nosuchclip"}) EXPECT_EQ(lib.find(bad), -1) << bad;
}

TEST(ClipLibrary, RenderingIsTheSameEveryTime) {
    ClipLibrary lib;
    const int crash = lib.find(ClipLibrary::Crash1);
    // A render may not depend on an earlier one. The second check rules out a pass because all
    // names sound alike.
    EXPECT_EQ(lib.render(crash).samples, lib.render(crash).samples);
    EXPECT_NE(lib.render(crash).samples, lib.render(lib.find(ClipLibrary::Crash2)).samples);
}

// Laptop and phone speakers give out below about 150 Hz, where a motor's rumble would be lost
// under the music: most of each loop has to sound above it.
TEST(ClipLibrary, EngineLoopsAreHeardOnSmallSpeakers) {
    ClipLibrary lib;
    for (int band = 1; band <= 4; ++band) {
        const std::string name = ClipLibrary::EnginePrefix + std::to_string(band);
        SCOPED_TRACE(name);
        const int i = lib.find(name);
        ASSERT_GE(i, 0);
        EXPECT_GT(shareAbove(lib.render(i), 150.0), 0.6);
    }
}
