#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/SdlAudio.h"
#include "platform/core/Engine.h"

using namespace gh;

namespace {

constexpr int64_t Frame = Time::TicksPerSecond / 60;

// Real frames: the mixer plays on wall-clock time.
bool waitUntil(Engine& e, const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        e.frame(Frame);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return false;
}

struct SdlFixture : ::testing::Test {
    Engine engine;
    SdlAudio* audio = nullptr;

    void open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // an earlier fallback in this process set it
        engine.log().toStderr(false);
        auto a = SdlAudio::open(engine);
        ASSERT_TRUE(a);
        audio = a.get();
        engine.install(ServiceSlot::Audio, std::move(a));
    }
};

}  // namespace

TEST_F(SdlFixture, LoopKeepsPlayingUntilStoppedAndAOneOffEnds) {
    open("dummy");
    EXPECT_EQ(audio->driver(), "dummy");
    const Audio::VoiceId loop = audio->play("buttonsound", {.loop = true});
    const Audio::VoiceId once = audio->play("buttonsound", {});
    ASSERT_NE(loop, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_TRUE(waitUntil(engine, [&] { return !audio->isPlaying(once); }, 5.0)) << "the click never ended";
    EXPECT_TRUE(audio->isPlaying(loop));
    audio->stop(loop);
    EXPECT_FALSE(audio->isPlaying(loop));
    engine.frame(Frame);
    EXPECT_TRUE(audio->playingClips().empty());
}

TEST_F(SdlFixture, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    open("nosuchdriver");
    EXPECT_EQ(audio->driver(), "dummy");
    bool said = false;
    for (const auto& l : engine.log().lines()) said |= l.text.find("using the dummy audio driver") != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_NE(audio->play("music_menu", {.loop = true}), 0u);
}

TEST_F(SdlFixture, UnknownClipIsLoggedNotPlayed) {
    open("dummy");
    EXPECT_EQ(audio->play("nosuchclip", {}), 0u);
    EXPECT_FALSE(engine.log().lines().empty());
}

// Without a sound card the ALSA driver fails to open and ALSA explains why at length; that goes
// to the game's log, not the terminal.
TEST_F(SdlFixture, TheSoundLibrarysOwnMessagesStayOffTheTerminal) {
    testing::internal::CaptureStderr();
    open("alsa");
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal.find("ALSA lib"), std::string::npos) << terminal;
    EXPECT_NE(audio, nullptr);
}
