/*
 * Checks when a sound source starts, stops and refuses to play, and how loud it is heard. Sources
 * are made inside a batch, so their settings are complete before they awake. The tests then change
 * the source, its object or the listener, step some frames where the service has to catch up, and
 * compare the service's playing clips and history or the source's gain.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AudioTestSupport.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

using namespace gh;
using gh::test::AudioFixture;

namespace {

struct SourceFixture : AudioFixture {
    // A source made the way a scene file makes it: fields set before the object is created.
    AudioSource& source(const std::string& clip, bool loop, bool playOnAwake = true, glm::vec3 at = {}) {
        // The batch holds back awakening until endBatch(). Otherwise the source would awake as
        // soon as it was added, before its clip, loop and play-on-awake settings were known.
        engine.beginBatch();
        GameObject& o = engine.createObject("Speaker");
        o.transform().setLocalPosition(at);
        auto& s = o.addComponent<AudioSource>();
        s.clip = clip;
        s.loop = loop;
        s.playOnAwake = playOnAwake;
        engine.endBatch();
        return s;
    }
};

}  // namespace

TEST(AudioSource, PlaysOnAwakeOnlyWhenAsked) {
    SourceFixture f;
    AudioSource& on = f.source("music_menu", true);
    AudioSource& off = f.source("music_level", true, false);
    EXPECT_TRUE(on.isPlaying());
    EXPECT_FALSE(off.isPlaying());
    EXPECT_EQ(f.audio->playingClips(), std::vector<std::string>{"music_menu"});
}

TEST(AudioSource, PlayRestartsAndAnotherClipReplacesTheTrack) {
    SourceFixture f;
    AudioSource& s = f.source("music_menu", true);
    s.play();
    // One play comes from awakening and the second from the call above.
    EXPECT_EQ(f.audio->playedCount(), 2u) << "a second play starts the clip over";
    s.stop();
    s.clip = "music_complete";
    s.loop = false;
    s.play();
    EXPECT_EQ(f.audio->playingClips(), std::vector<std::string>{"music_complete"});
    // The loop setting was changed between the two plays, and the newest history entry must carry
    // the new value.
    EXPECT_FALSE(f.audio->history().back().loop);
}

TEST(AudioSource, OneOffEndsAndLoopDoesNot) {
    SourceFixture f;
    AudioSource& once = f.source("crash1", false);
    AudioSource& looping = f.source("crash2", true);
    // The cast drops a part of a frame, and the two extra frames make up for it and let the end be
    // noticed. A clip of 1.51 s gives 90.6, so 90 + 2 = 92 frames are run.
    f.frames(int(f.audio->clipLength("crash1") * 60.0f) + 2);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
}

TEST(AudioSource, DeactivatingOrRemovingTheObjectStopsIt) {
    SourceFixture f;
    AudioSource& a = f.source("music_menu", true);
    AudioSource& b = f.source("music_level", true);
    a.gameObject().setActive(false);
    // Deactivating must silence the source at once, with no frame in between, while the destroyed
    // object below is given one frame.
    EXPECT_FALSE(a.isPlaying());
    f.engine.destroy(b.gameObject());
    f.frames(1);
    EXPECT_TRUE(f.audio->playingClips().empty());
}

TEST(AudioSource, AnInactiveSourceRefusesToPlay) {
    SourceFixture f;
    // Made without play on awake, so nothing is playing beforehand and silence afterwards shows
    // that play() was refused.
    AudioSource& a = f.source("music_menu", true, false);
    a.gameObject().setActive(false);
    a.play();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(f.logged("sound source on inactive Speaker cannot play"));
    AudioSource& b = f.source("music_level", true, false);
    // The second way to be inactive: the object stays active and only the component is switched
    // off.
    b.setEnabled(false);
    b.play();
    EXPECT_TRUE(f.audio->playingClips().empty());
}

TEST(AudioSource, ReactivatingPlaysOnAwakeAgain) {
    SourceFixture f;
    AudioSource& a = f.source("music_menu", true);
    a.gameObject().setActive(false);
    a.gameObject().setActive(true);
    EXPECT_TRUE(a.isPlaying());
}

TEST(AudioSource, MuteSilencesWithoutStopping) {
    SourceFixture f;
    AudioSource& s = f.source("music_menu", true);
    // Heard without regard to distance, the source's gain is just its volume, so muting is the
    // only thing that changes it.
    s.spatial = false;
    s.volume = 0.6f;
    f.frames(1);
    EXPECT_FLOAT_EQ(s.currentGain(), 0.6f);
    s.mute = true;
    f.frames(1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.currentGain(), 0.0f);
    s.mute = false;
    f.frames(1);
    EXPECT_FLOAT_EQ(s.currentGain(), 0.6f);
}

TEST(AudioSource, FadesWithTheListenersDistance) {
    SourceFixture f;
    // The clip loops, so it cannot run out while the cases step their frames.
    AudioSource& s = f.source("crash1", true, true, {0, 0, 0});
    s.minDistance = 5;
    s.maxDistance = 20;
    GameObject& ears = f.engine.createObject("Camera");
    ears.addComponent<AudioListener>();
    struct Case {
        float x, gain;
    } cases[] = {{0, 1}, {5, 1}, {12.5f, 0.5f}, {20, 0}, {50, 0}};
    for (const Case& c : cases) {
        ears.transform().setLocalPosition({c.x, 0, 0});
        f.frames(1);
        EXPECT_FLOAT_EQ(s.currentGain(), c.gain) << "listener at " << c.x;
    }
}

// A scene with a listener hears there; one without hears at the default ears when they are
// given, and where the ears last were when they are not.
TEST(AudioSource, TheDefaultEarsStandInOnlyForAMissingListener) {
    // Each expected gain tells which ears were used. In the first case the default ears, 30 away,
    // would give 0, so a gain of 1 must come from the listener at the origin.
    struct Case {
        const char* name;
        bool listener;
        std::optional<glm::vec3> defaultEars;
        float gain;
    } cases[] = {
        {"listener beside the source, default ears far off", true, glm::vec3(0, 0, 30), 1.0f},
        {"no listener, default ears beside the source", false, glm::vec3(0, 0, 2), 1.0f},
        {"no listener, default ears half way out", false, glm::vec3(0, 0, 12.5f), 0.5f},
        {"no listener, no default ears: the ears stay at the far end", false, std::nullopt, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SourceFixture f;
        AudioSource& s = f.source("crash1", true, true, {0, 0, 0});
        s.minDistance = 5;
        s.maxDistance = 20;
        // Starts the ears at 40, twice the distance at which the sound fades out. With neither a
        // listener nor default ears they stay there and the gain is 0.
        f.audio->setListenerPosition({0, 0, 40});
        if (c.listener) f.engine.createObject("Camera").addComponent<AudioListener>();
        f.audio->setDefaultEars([&c] { return c.defaultEars; });
        f.frames(2);
        EXPECT_FLOAT_EQ(s.currentGain(), c.gain);
    }
}

TEST(AudioSource, FollowsItsObject) {
    SourceFixture f;
    AudioSource& s = f.source("music_level", true, true, {0, 0, 0});
    s.maxDistance = 10;
    // Moved to exactly the maximum distance, where the gain reaches 0. The ears are never moved in
    // this test, so only the source's own motion can change the result.
    s.transform().setLocalPosition({0, 0, 10});
    f.frames(1);
    EXPECT_FLOAT_EQ(s.currentGain(), 0.0f);
}

TEST(AudioSource, NonSpatialIsHeardAnywhere) {
    SourceFixture f;
    // Play on awake is off so that the source can be made non-spatial before it first plays; at
    // 900 away a spatial one would be tested for distance.
    AudioSource& s = f.source("music_menu", true, false, {0, 0, 900});
    s.spatial = false;
    s.play();
    EXPECT_FLOAT_EQ(s.currentGain(), 1.0f);
}

TEST(AudioSource, WithoutAClipPlayOnAwakeIsQuietButPlayComplains) {
    SourceFixture f;
    AudioSource& s = f.source("", false);
    // Checked before play() is called, so the complaint found later can only come from that call.
    EXPECT_TRUE(f.engine.log().lines().empty());
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(f.logged("no sound clip given"));
}

TEST(AudioSource, WithoutAnAudioServiceNothingHappens) {
    // A bare engine replaces the fixture, because the fixture would bring an audio service with
    // it. Both play() and stop() must cope without one.
    Engine e;
    e.log().toStderr(false);
    GameObject& o = e.createObject("Speaker");
    auto& s = o.addComponent<AudioSource>();
    s.clip = "buttonsound";
    s.play();
    EXPECT_FALSE(s.isPlaying());
    s.stop();
}

TEST(AudioSource, PlayAndStopAreOperationsScenesCanBind) {
    SourceFixture f;
    // A registry of the test's own, so the names found in it come from registerAudioComponents()
    // alone.
    ComponentRegistry reg;
    registerAudioComponents(reg);
    EXPECT_TRUE(reg.has("AudioSource"));
    EXPECT_TRUE(reg.has("AudioListener"));
    AudioSource& s = f.source("music_menu", true, false);
    // The operation is reached by its name as text through the object, not by a direct call on the
    // source.
    s.gameObject().sendMessage("play");
    EXPECT_TRUE(s.isPlaying());
    s.gameObject().sendMessage("stop");
    EXPECT_FALSE(s.isPlaying());
}
