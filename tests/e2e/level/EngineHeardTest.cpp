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

// The opening's orbit stands where the level starts while the truck may drive off: the truck's
// crash into a walker 30 m on is still heard, not lost behind the 20 m fall-off.
TEST(EngineHeard, ACrashDuringTheOpeningIsHeardThoughTheCameraStaysBehind) {
    test::RealLevel play;
    ASSERT_TRUE(play.start(1)) << play.error();
    hearAtDrawingCamera(play.engine);
    play.frames(1);
    GameObject* orbit = play.engine.find("OrbitCam");
    ASSERT_TRUE(orbit && orbit->activeInHierarchy()) << "the opening should be on";
    const GameObject* truck = play.engine.findWithTag("Player");
    ASSERT_TRUE(truck);
    const glm::vec3 ahead = truck->transform().position() + truck->transform().forward() * 30.0f;
    ASSERT_TRUE(play.engine.instantiate("zombies/Walker", ahead, glm::quat(1, 0, 0, 0)));

    DrivingControls flatOut;
    flatOut.throttle = 1.0f;
    play.engine.input().scripted().hold(flatOut, 5 * 60);
    const Audio& audio = *play.engine.findService<Audio>();
    const uint64_t before = audio.playedCount();
    AudioSource* crash = nullptr;
    for (int frame = 0; frame < 5 * 60 && !crash && orbit->activeInHierarchy(); ++frame) {
        play.frames(1);
        if (audio.playedCount() == before) continue;
        for (Transform* child : truck->transform().children())
            if (auto* s = child->gameObject().getComponent<AudioSource>(); s && s->clip.rfind("crash", 0) == 0)
                crash = s;
    }
    ASSERT_TRUE(crash) << "the truck should have hit the walker inside the opening";
    ASSERT_TRUE(orbit->activeInHierarchy());
    const Camera* camera = CameraView::activeCamera(play.engine);
    ASSERT_TRUE(camera);
    ASSERT_GT(glm::distance(camera->transform().position(), truck->transform().position()), 20.0f)
        << "the camera should have been left beyond the crash's hearing";
    EXPECT_GT(crash->currentGain(), 0.5f * crash->volume);
}
