/*
 * Checks the audio service itself, without sources: the distance curve, volumes, voices, pitch and
 * the record of sounds played. play hands back a voice id, which later calls use to read, update
 * or stop that voice; 0 means that nothing started. The history is kept apart from the voices, so
 * a start stays on record after its sound has ended. Frames move playback on, and a voice whose
 * level drops to 0 still plays to its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AudioTestSupport.h"

using namespace gh;
using gh::test::AudioFixture;

TEST(AudioDistance, GainByDistance) {
    // Between the two distances the gain is (max - distance) / (max - min). For the row with min
    // -3 that is (1 - 0.5) / (1 - 0) = 0.5; used as given, the negative min would make it 0.5 / 4
    // = 0.125. A distance that is not a number is silent.
    struct Case {
        float distance, minD, maxD, gain;
    } cases[] = {
        {0.0f, 5.0f, 20.0f, 1.0f},    // inside the near range
        {5.0f, 5.0f, 20.0f, 1.0f},    // at minDistance
        {12.5f, 5.0f, 20.0f, 0.5f},   // half way
        {20.0f, 5.0f, 20.0f, 0.0f},   // at maxDistance
        {80.0f, 5.0f, 20.0f, 0.0f},   // beyond
        {3.0f, 5.0f, 5.0f, 1.0f},     // no fade range: inside is heard
        {6.0f, 5.0f, 5.0f, 0.0f},     // ... outside is not
        {6.0f, 5.0f, 2.0f, 0.0f},     // max below min
        {0.5f, -3.0f, 1.0f, 0.5f},    // a negative min counts as 0
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, 10.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Audio::distanceGain(c.distance, c.minD, c.maxD), c.gain)
            << c.distance << " in " << c.minD << ".." << c.maxD;
}

TEST(Audio, KnowsTheGameClipsByName) {
    AudioFixture f;
    for (const char* name : {"buttonsound", "crash1", "crash2", "music_menu", "music_level", "music_complete",
                             "music_fail"}) {
        EXPECT_TRUE(f.audio->hasClip(name)) << name;
        EXPECT_GT(f.audio->clipLength(name), 0.0f) << name;
    }
    EXPECT_FALSE(f.audio->hasClip("nosuchclip"));
    EXPECT_EQ(f.audio->clipLength("nosuchclip"), 0.0f);
}

TEST(Audio, GlobalVolumeIsClampedAndNotANumberIsRefused) {
    AudioFixture f;
    struct Case {
        float set, read;
    } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {0.0f, 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    // The cases share one fixture and their order matters. The last one is refused and leaves the
    // volume as it was, which reads 1 only because infinity was clamped to 1 just before.
    for (const Case& c : cases) {
        f.audio->setVolume(c.set);
        EXPECT_FLOAT_EQ(f.audio->volume(), c.read) << c.set;
    }
    EXPECT_TRUE(f.logged("audio volume is not a number"));
}

TEST(Audio, UnknownClipIsLoggedAndNothingPlays) {
    AudioFixture f;
    f.audio->playOneShot("nosuchclip", {0, 0, 0});
    EXPECT_EQ(f.audio->play("", {}), 0u);
    f.frames(1);
    EXPECT_TRUE(f.logged("unknown sound clip \"nosuchclip\""));
    EXPECT_TRUE(f.logged("no sound clip given"));
    // A refused start leaves no trace in the count, so scripts and tests that count sounds see
    // only those that really began.
    EXPECT_EQ(f.audio->playedCount(), 0u);
    EXPECT_TRUE(f.audio->playingClips().empty());
}

TEST(Audio, OneShotIsRecordedWithPositionAndVolumeAndEndsWithItsClip) {
    AudioFixture f;
    f.audio->playOneShot("buttonsound", {1, 2, 3}, 0.5f);
    ASSERT_EQ(f.audio->history().size(), 1u);
    const Audio::Played& p = f.audio->history().front();
    EXPECT_EQ(p.clip, "buttonsound");
    EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(p.volume, 0.5f);
    EXPECT_FALSE(p.loop);
    EXPECT_EQ(f.audio->playingClips(), std::vector<std::string>{"buttonsound"});
    // Rounded up to whole frames, with one more to be past the end: a clip of 0.11 s would give
    // 6.6, then 7, then 8 frames.
    const int framesToEnd = int(std::ceil(f.audio->clipLength("buttonsound") * 60.0f)) + 1;
    f.frames(framesToEnd);
    EXPECT_TRUE(f.audio->playingClips().empty());
}

TEST(Audio, OneShotVolumeIsClampedAndFadesWithDistance) {
    AudioFixture f;
    f.audio->setListenerPosition({0, 0, 0});
    const Audio::VoiceId loud = f.audio->play("crash1", {.volume = 7.0f});
    EXPECT_FLOAT_EQ(f.audio->gainOf(loud), 1.0f);
    // At 1000 units the voice is silent but is not given up; it keeps its id and goes on playing.
    const Audio::VoiceId far = f.audio->play("crash1", {.volume = 1.0f, .position = {0, 0, 1000}});
    EXPECT_FLOAT_EQ(f.audio->gainOf(far), 0.0f);
    EXPECT_TRUE(f.audio->isPlaying(far)) << "out of earshot still plays";
    // The first entry is the loud one: the history keeps the clamped volume of 1, not the 7 asked
    // for.
    EXPECT_FLOAT_EQ(f.audio->history().front().volume, 1.0f);
}

TEST(Audio, LoopPlaysPastItsLengthUntilStopped) {
    AudioFixture f;
    const Audio::VoiceId id = f.audio->play("buttonsound", {.loop = true});
    f.frames(60);  // many times the click's length
    EXPECT_TRUE(f.audio->isPlaying(id));
    f.audio->stop(id);
    EXPECT_FALSE(f.audio->isPlaying(id));
    f.audio->stop(id);  // twice is harmless
    // 0 is what a refused play returns, so stopping it must do nothing.
    f.audio->stop(0);
    EXPECT_TRUE(f.audio->playingClips().empty());
}

TEST(Audio, SoundsKeepPlayingWhileGameTimeIsFrozen) {
    AudioFixture f;
    // With game time stopped, the clip can reach its end only if playback runs on unscaled time.
    f.engine.time().setTimeScale(0.0f);
    const Audio::VoiceId id = f.audio->play("crash2", {});
    f.frames(int(std::ceil(f.audio->clipLength("crash2") * 60.0f)) + 1);
    EXPECT_FALSE(f.audio->isPlaying(id));
}

TEST(Audio, GlobalVolumeScalesWhatIsAlreadyPlaying) {
    AudioFixture f;
    const Audio::VoiceId id = f.audio->play("music_menu", {.volume = 0.8f, .loop = true, .spatial = false});
    EXPECT_FLOAT_EQ(f.audio->gainOf(id), 0.8f);
    // No frame runs between setting the volume and reading the gain, so the change must reach
    // voices already playing at once.
    f.audio->setVolume(0.0f);
    EXPECT_FLOAT_EQ(f.audio->gainOf(id), 0.0f);
    EXPECT_TRUE(f.audio->isPlaying(id));
    // The voice's own 0.8 has to survive the silence: a gain scaled in place would have stayed at
    // 0.
    f.audio->setVolume(1.0f);
    EXPECT_FLOAT_EQ(f.audio->gainOf(id), 0.8f);
}

TEST(Audio, ListenerMovesChangeLevelsAtTheEndOfTheFrame) {
    AudioFixture f;
    const Audio::VoiceId id = f.audio->play("music_level", {.loop = true, .position = {0, 0, 0}, .minDistance = 5,
                                                            .maxDistance = 20});
    EXPECT_FLOAT_EQ(f.audio->gainOf(id), 1.0f);
    f.audio->setListenerPosition({12.5f, 0, 0});
    // The move counts only once a frame has ended. 12.5 lies half way between 5 and 20, hence 0.5.
    f.frames(1);
    EXPECT_FLOAT_EQ(f.audio->gainOf(id), 0.5f);
}

TEST(Audio, WhenEveryVoiceIsBusyANewSoundIsRefusedAndLogged) {
    AudioFixture f;
    // Loops never end by themselves, so MaxVoices of them hold every voice, and the next sound is
    // turned away instead of taking one over.
    for (int i = 0; i < Audio::MaxVoices; ++i) ASSERT_NE(f.audio->play("music_menu", {.loop = true}), 0u);
    EXPECT_EQ(f.audio->play("buttonsound", {}), 0u);
    EXPECT_TRUE(f.logged("no free voice for sound clip \"buttonsound\""));
}

TEST(Audio, HistoryKeepsTheLatestSoundsAndCountsAll) {
    AudioFixture f;
    // Ten more starts than the history holds, so the first ten drop out while playedCount still
    // includes them.
    const int n = int(Audio::HistoryLimit) + 10;
    for (int i = 0; i < n; ++i) {
        // The last start uses a different clip, so the check on back() shows that the newest entry
        // is kept, and at the end.
        f.audio->playOneShot(i == n - 1 ? "crash2" : "buttonsound", {});
        // Gives earlier sounds time to end and free their voices; otherwise later starts would be
        // refused and the total would fall short.
        f.frames(10);
    }
    EXPECT_EQ(f.audio->playedCount(), uint64_t(n));
    EXPECT_EQ(f.audio->history().size(), Audio::HistoryLimit);
    EXPECT_EQ(f.audio->history().back().clip, "crash2");
}

// A loop's speed comes in as asked within a quarter to four times, and anything that is not a
// speed plays as recorded; later changes reach the voice too.
TEST(Audio, ALoopsPitchIsKeptInRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float asked, played;
    } cases[] = {{1.0f, 1.0f}, {2.0f, 2.0f}, {0.6f, 0.6f}, {10.0f, 4.0f}, {0.1f, 0.25f}, {0.0f, 1.0f}, {-2.0f, 1.0f},
                 {nan, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        AudioFixture f;
        Audio::VoiceSettings s;
        s.loop = true;
        s.pitch = c.asked;
        const Audio::VoiceId started = f.audio->play("crash1", s);
        EXPECT_FLOAT_EQ(f.audio->pitchOf(started), c.played);
        // This voice starts at its normal speed and gets the asked pitch through update, which has
        // to apply the same limits as play.
        const Audio::VoiceId changed = f.audio->play("crash2", {.loop = true});
        f.audio->update(changed, s);
        EXPECT_FLOAT_EQ(f.audio->pitchOf(changed), c.played);
    }
}
