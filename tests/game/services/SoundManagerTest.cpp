/*
 * Checks the game's background music: one manager survives scene changes, plays through its first
 * audio source and switches tracks by number. The tests drive it through SoundManager::instance
 * and read the result from the headless audio, which keeps a history of started clips and a list
 * of those now playing. Comparing the number of starts with the playing list tells a track that
 * went on from one that was started again.
 */
#include <gtest/gtest.h>

#include "ServiceScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "services/SoundManager.h"

namespace {

using gh::ClipLibrary;

// The manager's object as the splash scene holds it: a music source that does not start by
// itself, and the four tracks.
SoundManager& addManager(gh::Engine& e, const std::string& firstClip = ClipLibrary::MenuMusic) {
    // The components are filled in between beginBatch and endBatch. The tests expect firstClip to
    // be playing as soon as this returns, although it is set only after the source is added.
    e.beginBatch();
    gh::GameObject& obj = e.createObject("MusicManager");
    auto& source = obj.addComponent<gh::AudioSource>();
    source.clip = firstClip;
    source.loop = true;
    // Any music heard must therefore have been started by the manager.
    source.playOnAwake = false;
    source.spatial = false;
    auto& manager = obj.addComponent<SoundManager>();
    // The position in this list is the track number given to ChangeBGMusic: 0 menu, 1 level, 2
    // complete, 3 fail.
    manager.BGClip = {ClipLibrary::MenuMusic, ClipLibrary::LevelMusic, ClipLibrary::CompleteMusic,
                      ClipLibrary::FailMusic};
    e.endBatch();
    return manager;
}

// Needs a live manager with at least one source, as neither is checked here.
gh::AudioSource& music() { return *SoundManager::instance->Sources.front(); }

}  // namespace

// The second scene's copy is set up with a different clip, so it would show in the playing list if
// it ever started. A start count of 1 also rules out a restart of the first manager's music.
TEST(SoundManager, FirstManagerPlaysItsFirstSourceAndLaterCopiesRemoveThemselves) {
    ServiceScene s;
    s.addScene("Splash", [](gh::Engine& e) { addManager(e); });
    s.addScene("Menu", [](gh::Engine& e) { addManager(e, ClipLibrary::FailMusic); });
    s.load("Splash");
    SoundManager* first = SoundManager::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().keepAcrossScenes);
    ASSERT_EQ(first->Sources.size(), 1u);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(s.audio().playingClips(), std::vector<std::string>{ClipLibrary::MenuMusic});

    s.frames(30);
    s.load("Menu");
    s.frames(1);
    EXPECT_EQ(SoundManager::instance, first);
    int managers = 0;
    for (const auto& o : s.engine.objects())
        if (o->alive() && o->getComponent<SoundManager>()) ++managers;
    EXPECT_EQ(managers, 1);
    // The copy's track never started, and the first one did not restart.
    EXPECT_EQ(s.audio().playingClips(), std::vector<std::string>{ClipLibrary::MenuMusic});
    EXPECT_EQ(s.audio().playedCount(), 1u);
}

TEST(SoundManager, EachCallStartsItsTrackFromTheBeginningWithItsLoopSetting) {
    struct Case {
        int music;
        bool loop;
        const char* clip;
    };
    // Track 2 appears with both loop settings, which shows that looping follows the argument and
    // not the track.
    const Case cases[] = {{0, true, ClipLibrary::MenuMusic},
                          {1, true, ClipLibrary::LevelMusic},
                          {2, false, ClipLibrary::CompleteMusic},
                          {3, false, ClipLibrary::FailMusic},
                          {2, true, ClipLibrary::CompleteMusic}};
    for (const Case& c : cases) {
        ServiceScene s;
        s.addScene("Splash", [](gh::Engine& e) { addManager(e); });
        s.load("Splash");
        s.frames(10);
        SoundManager::instance->ChangeBGMusic(c.music, c.loop);
        const auto& started = s.audio().history().back();
        EXPECT_EQ(started.clip, c.clip) << "track " << c.music;
        EXPECT_EQ(started.loop, c.loop) << "track " << c.music;
        // The track must start within the call itself, not on a later frame.
        EXPECT_EQ(started.frame, s.engine.time().frameCount()) << "track " << c.music;
        // A single entry means that the menu music stopped when the new track began.
        EXPECT_EQ(s.audio().playingClips(), std::vector<std::string>{c.clip}) << "track " << c.music;
    }
}

TEST(SoundManager, TheSameTrackAgainStartsOverRatherThanPlayingOn) {
    ServiceScene s;
    s.addScene("Splash", [](gh::Engine& e) { addManager(e); });
    s.load("Splash");
    SoundManager::instance->ChangeBGMusic(0, true);
    // Counted after the first call, so exactly one more start must come from repeating it 120
    // frames later.
    const uint64_t before = s.audio().playedCount();
    s.frames(120);
    SoundManager::instance->ChangeBGMusic(0, true);
    EXPECT_EQ(s.audio().playedCount(), before + 1);
    EXPECT_EQ(s.audio().history().back().frame, s.engine.time().frameCount());
    EXPECT_EQ(s.audio().playingClips(), std::vector<std::string>{ClipLibrary::MenuMusic});
}

TEST(SoundManager, ATrackPlayedOnceFallsSilentAtItsEndAndALoopingOneGoesOn) {
    ServiceScene s;
    s.addScene("Splash", [](gh::Engine& e) { addManager(e); });
    s.load("Splash");
    const float length = s.audio().clipLength(ClipLibrary::CompleteMusic);
    ASSERT_GT(length, 0.0f);
    SoundManager::instance->ChangeBGMusic(2, false);
    // The clip is stepped to just before and then just past its end. A clip of 3 s lasts 180
    // frames: at 178 it must still play, and at 182 it must be silent. Dropping the fraction costs
    // less than one frame, so the margin of two on each side holds for other lengths too.
    s.frames(int(length * 60.0f) - 2);
    EXPECT_TRUE(music().isPlaying());
    s.frames(4);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(s.audio().playingClips().empty());

    SoundManager::instance->ChangeBGMusic(0, true);
    // Twice the clip's length, so the track has to pass its end and go on. It also shows that a
    // source that ran out can be started again.
    s.frames(int(s.audio().clipLength(ClipLibrary::MenuMusic) * 60.0f) * 2);
    EXPECT_TRUE(music().isPlaying());
}

TEST(SoundManager, ATrackNumberWithoutAClipKeepsTheMusicPlaying) {
    ServiceScene s;
    s.addScene("Splash", [](gh::Engine& e) { addManager(e); });
    s.load("Splash");
    // One number below the list, the first one past its four tracks, and one far beyond. The start
    // count stays at 1, so the menu music is not even restarted.
    for (int music : {-1, 4, 99}) {
        SoundManager::instance->ChangeBGMusic(music, true);
        EXPECT_EQ(s.audio().playingClips(), std::vector<std::string>{ClipLibrary::MenuMusic}) << music;
        EXPECT_EQ(s.audio().playedCount(), 1u) << music;
    }
}

TEST(SoundManager, InstanceClearsWhenTheManagerGoesAndTheNextOneTakesOver) {
    ServiceScene s;
    s.addScene("Splash", [](gh::Engine& e) { addManager(e); });
    s.load("Splash");
    SoundManager* first = SoundManager::instance;
    s.engine.destroy(first->gameObject());
    // The destroyed manager is gone after this frame, so its pointer is not used again.
    s.frames(1);
    EXPECT_EQ(SoundManager::instance, nullptr);
    // Added directly instead of by a scene load: with the instance cleared, a new manager takes
    // over at once and plays its own clip.
    SoundManager& second = addManager(s.engine, ClipLibrary::LevelMusic);
    EXPECT_EQ(SoundManager::instance, &second);
    EXPECT_EQ(s.audio().playingClips(), std::vector<std::string>{ClipLibrary::LevelMusic});
}
