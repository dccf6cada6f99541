// The truck's motor as a player hears it in a real level: the ears ride with the camera that
// draws the level, so the engine stays heard wherever the truck goes, and it climbs as it drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "app/AppServices.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "support/RealLevel.h"

using namespace gh;

namespace {

struct Heard {
    float gain = 0;    // what the ears get of all four loops
    float volume = 0;  // what the loops play at, before distance
};

Heard engineHeard(Engine& engine) {
    Heard h;
    for (int band = 1; band <= 4; ++band) {
        GameObject* o = engine.find("TruckEngine/Engine" + std::to_string(band));
        AudioSource* s = o ? o->getComponent<AudioSource>() : nullptr;
        if (!s) continue;
        EXPECT_TRUE(s->isPlaying()) << "band " << band;
        h.gain += s->currentGain();
        h.volume += s->volume;
    }
    return h;
}

}  // namespace

TEST(EngineHeard, TheEarsRideWithTheCameraAndTheMotorClimbsAsTheTruckDrives) {
    test::RealLevel play;
    ASSERT_TRUE(play.start(1)) << play.error();
    hearAtDrawingCamera(play.engine);
    play.frames(60);
    const Heard idle = engineHeard(play.engine);
    EXPECT_GT(idle.gain, 0.3f);

    DrivingControls flatOut;
    flatOut.throttle = 1.0f;
    play.engine.input().scripted().hold(flatOut, 8 * 60);
    float loudest = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        play.frames(1);
        loudest = std::max(loudest, engineHeard(play.engine).volume);
    }
    EXPECT_GT(loudest, idle.volume + 0.2f);
    const Audio& audio = *play.engine.findService<Audio>();
    const Camera* camera = CameraView::activeCamera(play.engine);
    ASSERT_TRUE(camera);
    EXPECT_LT(glm::distance(audio.listenerPosition(), camera->transform().position()), 1e-3f);
    const glm::vec3 truck = play.engine.find("TruckEngine")->transform().position();
    ASSERT_GT(glm::length(truck), 40.0f) << "the truck should be far from where it started";
    const Heard driving = engineHeard(play.engine);
    // The camera follows close behind, so the ears get the motor at nearly its full volume.
    EXPECT_GT(driving.gain, 0.8f * driving.volume);
}
