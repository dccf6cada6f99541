// A level's sound as a player hears it: the game plays through SDL's disk driver, which writes
// what the mixer plays to a file, while the truck idles, drives flat out into a walker and rolls
// on. Each test's process records the drive for itself; the latest recording is kept as
// level-drive.raw (16-bit stereo, 44100 Hz) in the test's folder for scripts/spectrogram.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <glm/geometric.hpp>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/AppServices.h"
#include "common/VehicleController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/input/Input.h"
#include "platform/vehicle/Vehicle.h"
#include "support/RealLevel.h"

using namespace gh;

namespace {

constexpr double Rate = 44100.0;
constexpr const char* RecordingFile = "level-drive.raw";

using Clock = std::chrono::steady_clock;

// One frame of the drive as the game had it, on the recording's own clock: how much the mixer had
// written by then. A wall clock mapped onto the samples drifts by a quarter second on a busy
// machine, as the disk driver writes in bursts.
struct Moment {
    double at = 0;
    float rpm = 0;
    bool throttle = false;
};

struct Drive {
    std::vector<Moment> moments;
    // When a crash sound started: between what the mixer had written before the frame that
    // started it and after it (a frame held up by a busy machine, or a sanitiser, is long).
    std::vector<std::pair<double, double>> crashes;
    double length = 0;            // wall seconds from opening the device to closing it
    bool walkerHit = false;
};

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Seconds of sound in the recording so far (16-bit stereo).
double recorded(const std::string& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0.0 : double(bytes / 4) / Rate;
}

// The level played at the real pace, so the game's moments and the mixer's output share a clock.
Drive record(const std::string& file, std::string& error) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    Drive drive;
    test::RealLevel play;
    if (!play.startServices()) return error = play.error(), drive;
    const Clock::time_point t0 = Clock::now();
    std::unique_ptr<SdlAudio> sdl = SdlAudio::open(play.engine);
    if (!sdl || sdl->driver() != "disk") return error = "the disk audio driver did not open", drive;
    const SdlAudio& audio = *sdl;
    play.engine.install(ServiceSlot::Audio, std::move(sdl));
    if (!play.enter(1)) return error = play.error(), drive;
    hearAtDrawingCamera(play.engine);

    VehicleController* truck = VehicleController::active.get();
    if (!truck) return error = "no truck in play", drive;
    const Vehicle* vehicle = truck->gameObject().getComponent<Vehicle>();
    uint64_t played = audio.playedCount();
    int frame = 0;
    const Clock::time_point paced = Clock::now();
    auto run = [&](double seconds, bool throttle) {
        for (int end = frame + int(seconds * 60); frame < end; ++frame) {
            const double before = recorded(file);
            play.frames(1);
            for (; played < audio.playedCount(); ++played) {
                const auto& h = audio.history();
                const auto& clip = h[h.size() - size_t(audio.playedCount() - played)].clip;
                if (clip.rfind("crash", 0) == 0) drive.crashes.push_back({before, recorded(file)});
            }
            drive.moments.push_back({recorded(file), vehicle->motor.rpm(), throttle});
            std::this_thread::sleep_until(paced + std::chrono::microseconds(int64_t(frame + 1) * 1000000 / 60));
        }
    };
    // The opening's camera stands while the truck would drive off: the drive starts after it, with
    // the ears behind the truck.
    run(5.5, false);
    const glm::vec3 ahead = truck->transform().position() + truck->transform().forward() * 20.0f;
    GameObject* walker = play.engine.instantiate("zombies/Walker", ahead, glm::quat(1, 0, 0, 0));
    if (!walker) return error = "no walker", drive;
    DrivingControls flatOut;
    flatOut.throttle = 1.0f;
    play.engine.input().scripted().hold(flatOut, 5 * 60);
    run(5.0, true);
    run(1.0, false);
    drive.walkerHit = !drive.crashes.empty();
    drive.length = since(t0);
    play.engine.install(ServiceSlot::Audio, std::make_unique<HeadlessAudio>(play.engine));  // the file is complete
    drive.length = (drive.length + since(t0)) / 2;
    return drive;
}

std::vector<int16_t> readStereo(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> s;
    int16_t v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) s.push_back(v);
    return s;
}

// How strongly a frequency sounds in a stretch of mono samples.
double strength(const std::vector<float>& mono, size_t from, size_t count, double hz) {
    const double c = 2.0 * std::cos(2.0 * M_PI * hz / Rate);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < from + count && i < mono.size(); ++i) {
        const double s0 = mono[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / double(count);
}

double rms(const std::vector<float>& mono, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count && i < mono.size(); ++i) sum += double(mono[i]) * mono[i];
    return std::sqrt(sum / double(count));
}

// The motor's firing note at revolutions rpm: its loops glide from 55 Hz at idle, 1.44 times
// higher a band, over its three bands.
double engineNote(float rpm) { return 55.0 * std::pow(1.44, 3.0 * rpm); }

// The note whose first four partials sound strongest, searched in steps of 1%.
double strongestNote(const std::vector<float>& mono, size_t from, size_t count) {
    double best = 0, bestScore = -1;
    for (double f = 45.0; f < 200.0; f *= 1.01) {
        double score = 0;
        for (int k = 1; k <= 4; ++k) score += strength(mono, from, count, f * k);
        if (score > bestScore) bestScore = score, best = f;
    }
    return best;
}

struct LevelRecording : ::testing::Test {
    static void SetUpTestSuite() {
        std::string error;
        const std::string file = std::string(RecordingFile) + "." + std::to_string(::getpid());
        drive = record(file, error);
        ASSERT_TRUE(error.empty()) << error;
        stereo = readStereo(file);
        std::filesystem::rename(file, RecordingFile);
        mono.resize(stereo.size() / 2);
        for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (float(stereo[2 * i]) + float(stereo[2 * i + 1]));
    }
    // Where a moment of the recording's clock falls in it.
    static size_t sampleAt(double seconds) { return size_t(std::max(0.0, seconds * Rate)); }

    static Drive drive;
    static std::vector<int16_t> stereo;
    static std::vector<float> mono;
};

Drive LevelRecording::drive;
std::vector<int16_t> LevelRecording::stereo;
std::vector<float> LevelRecording::mono;

}  // namespace

TEST_F(LevelRecording, TheMixerWroteTheWholeDrive) {
    ASSERT_GT(drive.length, 11.0);
    EXPECT_NEAR(double(mono.size()) / Rate, drive.length, 0.1 * drive.length);
}

TEST_F(LevelRecording, NothingClips) {
    ASSERT_FALSE(stereo.empty());
    const int16_t peak = *std::max_element(stereo.begin(), stereo.end(), [](int16_t a, int16_t b) {
        return std::abs(int(a)) < std::abs(int(b));
    });
    EXPECT_LT(std::abs(int(peak)), 32000) << "the mix reaches full scale";
}

// Through the drive the strongest note is the motor's, at the revolutions of that moment: the
// motor is heard over the music, and its pitch climbs through each gear and drops at the change.
TEST_F(LevelRecording, TheEnginesPitchFollowsTheRevolutions) {
    const size_t window = size_t(0.2 * Rate);
    int windows = 0, onNote = 0;
    float lowRpm = 2, highRpm = -1;
    double lowNote = 0, highNote = 0;
    for (size_t i = 0; i + 12 < drive.moments.size(); i += 12) {
        const Moment& m = drive.moments[i + 6];
        // A window over a gear change hears two notes.
        if (!m.throttle || std::abs(drive.moments[i + 12].rpm - drive.moments[i].rpm) > 0.15f) continue;
        const double heard = strongestNote(mono, sampleAt(drive.moments[i].at), window);
        ++windows;
        if (std::abs(heard / engineNote(m.rpm) - 1.0) < 0.06) ++onNote;
        if (m.rpm < lowRpm) lowRpm = m.rpm, lowNote = heard;
        if (m.rpm > highRpm) highRpm = m.rpm, highNote = heard;
    }
    ASSERT_GT(windows, 12);
    EXPECT_GT(highRpm - lowRpm, 0.4f) << "the drive should take the motor through its revolutions";
    EXPECT_GT(highNote, lowNote * 1.5) << "at rpm " << lowRpm << " " << lowNote << " Hz, at rpm " << highRpm << " "
                                       << highNote << " Hz";
    EXPECT_GE(onNote, windows * 2 / 3) << onNote << " of " << windows << " windows sound the motor's note";
}

// The crash comes in during the frame the game starts it, within a mixer buffer or two.
TEST_F(LevelRecording, TheWalkerHitSoundsAtItsMoment) {
    ASSERT_TRUE(drive.walkerHit) << "the truck never hit the walker";
    const auto [from, to] = drive.crashes.front();
    const size_t block = size_t(0.005 * Rate);
    const double before = rms(mono, sampleAt(from - 0.4), sampleAt(from - 0.05) - sampleAt(from - 0.4));
    double onset = -1;
    for (double t = from - 0.3; t < to + 0.3; t += 0.005)
        if (rms(mono, sampleAt(t), block) > 2.0 * before) {
            onset = t;
            break;
        }
    ASSERT_GE(onset, 0.0) << "no crash heard near " << from << " s of " << drive.length;
    // What the mixer had written is read through the file's buffer, up to about 50 ms behind.
    EXPECT_GE(onset, from - 0.03) << "the frame ran from " << from << " to " << to << " s";
    EXPECT_LE(onset, to + 0.15) << "the frame ran from " << from << " to " << to << " s";
}

// The level's music plays under the motor: while it idles through the opening, the C the music's
// chords share (three of its four) sounds well above the pitches beside it, which neither the
// motor's partials nor the music's other notes hold.
TEST_F(LevelRecording, TheMusicIsHeardUnderTheEngine) {
    ASSERT_FALSE(drive.moments.empty());
    const size_t from = sampleAt(drive.moments.front().at), count = sampleAt(drive.moments.front().at + 5.0) - from;
    const double c = strength(mono, from, count, 261.63);
    for (double beside : {237.0, 283.0}) EXPECT_GT(c, 2.5 * strength(mono, from, count, beside)) << beside << " Hz";
}
