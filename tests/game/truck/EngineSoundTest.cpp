#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../platform/vehicle/TruckFixture.h"
#include "TestEngine.h"
#include "common/VehicleController.h"
#include "platform/audio/AudioSource.h"
#include "truck/EngineSound.h"

namespace {

// A truck whose motor is heard through four looping sources, lowest pitch first.
class EngineSoundTest : public gh::test::TruckFixture {
protected:
    void SetUp() override {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Audio});
        truck.gameObject().addComponent<VehicleController>();
        gh::GameObject& heard = engine.createObject("TruckEngine");
        sound = &heard.addComponent<EngineSound>();
        for (int i = 0; i < 4; ++i) {
            gh::GameObject& band = engine.createObject("Engine" + std::to_string(i + 1), &heard.transform());
            gh::AudioSource& s = band.addComponent<gh::AudioSource>();
            s.clip = "engine" + std::to_string(i + 1);
            s.loop = true;
            s.play();  // made in code, so the clip is named after the source woke
            sound->bands.emplace_back(s);
        }
        engine.frame(gh::Time::FixedStepTicks);
    }
    float volume(int band) const { return sound->bands[size_t(band)]->volume; }
    float total() const { return volume(0) + volume(1) + volume(2) + volume(3); }
    // The pitch heard: the bands' indices weighted by their volumes.
    float pitch() const { return (volume(1) + 2 * volume(2) + 3 * volume(3)) / total(); }

    EngineSound* sound = nullptr;
};

}  // namespace

TEST_F(EngineSoundTest, AStandingTruckIdlesOnTheLowestLoop) {
    seconds(0.5f);
    EXPECT_FLOAT_EQ(volume(0), sound->idleVolume);
    EXPECT_EQ(volume(1) + volume(2) + volume(3), 0.0f);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(sound->bands[size_t(i)]->isPlaying());  // every loop runs, silent or not
    }
    EXPECT_GT(sound->bands[0]->currentGain(), 0.0f);
}

TEST_F(EngineSoundTest, TheSoundRidesWithTheTruck) {
    hold(1.0f);
    seconds(2.0f);
    const glm::vec3 at = truck.transform().position();
    EXPECT_GT(glm::length(at - glm::vec3(0, 1.6f, 0)), 5.0f);
    EXPECT_LT(glm::length(sound->transform().position() - at), 0.5f);
}

TEST_F(EngineSoundTest, PitchAndVolumeClimbThroughAGearAndThePitchDropsAtTheChange) {
    hold(1.0f);
    float lastPitch = pitch(), lastTotal = total();
    int gear = truck.motor.gear();
    bool shifted = false;
    for (int frame = 0; frame < 4 * 60 && !shifted; ++frame) {
        seconds(1.0f / 60.0f);
        if (truck.motor.gear() != gear) {
            shifted = true;
            EXPECT_LT(pitch(), lastPitch - 0.5f);
            EXPECT_LT(total(), lastTotal);
        } else {
            EXPECT_GE(pitch(), lastPitch - 1e-4f);
            EXPECT_GE(total(), lastTotal - 1e-4f);
        }
        lastPitch = pitch();
        lastTotal = total();
    }
    ASSERT_TRUE(shifted);
}

TEST_F(EngineSoundTest, AtTheTopOfAGearTheHighestLoopSoundsAtFullVolume) {
    hold(1.0f);
    float loudest = 0.0f;
    for (int frame = 0; frame < 3 * 60 && truck.motor.gear() == 1; ++frame) {
        seconds(1.0f / 60.0f);
        loudest = std::max(loudest, volume(3));
    }
    EXPECT_NEAR(loudest, sound->fullVolume, 0.05f);
}

// The bands heard together are tuned to one note, the motor's, and it glides up through a gear
// instead of stepping from loop to loop; each voice plays at the speed its band asks.
TEST_F(EngineSoundTest, TheBlendedBandsSoundOneNoteThatGlidesUpThroughAGear) {
    auto note = [&](int band) {
        return float(band) + std::log(sound->bands[size_t(band)]->pitch) / std::log(sound->bandStep);
    };
    hold(1.0f);
    float last = -1.0f;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        seconds(1.0f / 60.0f);
        if (truck.motor.gear() != 1) break;  // the note drops at the change, as the revolutions do
        float heard = -1.0f;
        for (int band = 0; band < 4; ++band) {
            SCOPED_TRACE(band);
            EXPECT_FLOAT_EQ(sound->bands[size_t(band)]->currentPitch(), sound->bands[size_t(band)]->pitch);
            if (volume(band) <= 0.0f) continue;
            if (heard >= 0.0f) {
                EXPECT_NEAR(note(band), heard, 1e-4f) << "frame " << frame;
            }
            heard = note(band);
        }
        EXPECT_GE(heard, last - 1e-4f) << "frame " << frame;
        last = heard;
    }
    EXPECT_GT(last, 2.5f) << "the note reached the top loop's";
}
