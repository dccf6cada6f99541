#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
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

namespace {

// How strongly a frequency sounds in 16-bit stereo at 44100 Hz (the mixer's format here).
double strength(const std::vector<int16_t>& stereo, double hz) {
    const double w = 2.0 * M_PI * hz / 44100.0, c = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        const double s0 = 0.5 * (stereo[2 * i] + stereo[2 * i + 1]) + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / double(frames);
}

// What the mixer played of a looping engine clip at a speed, read back from SDL's disk driver.
std::vector<int16_t> playedAt(float pitch, const std::string& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    {
        Engine engine;
        engine.log().toStderr(false);
        auto audio = SdlAudio::open(engine);
        if (!audio || audio->driver() != "disk") return {};
        Audio::VoiceSettings s;
        s.loop = true;
        s.spatial = false;
        s.pitch = pitch;
        audio->play("engine1", s);
        engine.install(ServiceSlot::Audio, std::move(audio));
        waitUntil(engine, [] { return false; }, 0.6);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
    std::filesystem::remove(file);
    // The first tenth of a second may be the device starting.
    return samples.size() > 8820 ? std::vector<int16_t>(samples.begin() + 8820, samples.end()) : samples;
}

}  // namespace

// A loop played twice as fast sounds an octave up: the engine's 55 Hz firing note is gone and
// 110 Hz carries it, where at its own speed both sound.
TEST(SdlAudioPitch, ALoopPlaysAtTheSpeedAsked) {
    const std::string file = ::testing::TempDir() + "grimhaul_pitch_" + std::to_string(::getpid()) + ".raw";
    const std::vector<int16_t> own = playedAt(1.0f, file), octave = playedAt(2.0f, file);
    ASSERT_GT(own.size(), 44100u) << "the disk driver wrote too little";
    ASSERT_GT(octave.size(), 44100u);
    EXPECT_GT(strength(own, 55.0), 100.0);
    EXPECT_LT(strength(octave, 55.0), 0.1 * strength(own, 55.0));
    EXPECT_GT(strength(octave, 110.0), 100.0);
    EXPECT_LT(strength(octave, 165.0), 0.1 * strength(own, 165.0)) << "an odd partial of the firing note";
}
