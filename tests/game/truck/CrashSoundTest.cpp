/*
 * Checks when a crash of the real truck gives a sound, which clip it plays and how long its source
 * lives. Most tests settle the truck with make, cause a physical collision, and compare the audio
 * history with the vehicle's sparks, which show that a hit took place at all. The last one calls
 * onCrash directly to get many crashes cheaply. The truck's soundcheck flag links them: it is set
 * with a sound and cleared a second later.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "RealTruck.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"

namespace {

struct CrashWorld : TruckWorld {
    // A zombie-sized body 4 m to the truck's right, thrown at the truck's side at 12 m/s.
    void throwAt(const std::string& tag, float alongTruck) {
        const gh::Transform& t = truck->transform();
        gh::GameObject& z = e.createObject("Thrown");
        z.tag = tag;
        // The offset along the truck is in metres from its centre, positive towards the front.
        z.transform().setPosition(t.position() + t.right() * 4.0f + t.forward() * alongTruck);
        z.addComponent<gh::CapsuleCollider>().height = 1.8f;
        gh::RigidBody& b = z.addComponent<gh::RigidBody>();
        b.mass = 70.0f;
        // Without gravity or rotation the body flies level and upright, so it meets the side at
        // the height it was placed.
        b.useGravity = false;
        b.setFreezeRotation(true);
        frame();  // joins the world, then gets its speed
        b.setVelocity(-t.right() * 12.0f);
    }
    int crashSounds() {
        int n = 0;
        // Counts just these two clips, so other sounds in the history don't disturb the result.
        for (const auto& p : audio->history()) n += p.clip == "crash1" || p.clip == "crash2";
        return n;
    }
};

}  // namespace

TEST(CrashSound, ZombiesStruckWithinASecondGiveOneSoundFurtherApartOneEach) {
    struct Case {
        const char* tag;
        float gapSeconds;
        int sounds;
    };
    // The untagged body is the control: it strikes twice, more than a second apart, and must still
    // stay silent.
    const Case cases[] = {
        {"EnemyZombie", 0.5f, 1},
        {"EnemyZombie", 1.5f, 2},
        {"PZombie", 0.5f, 1},
        {"PZombie", 1.5f, 2},
        {"Untagged", 1.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.gapSeconds));
        CrashWorld w;
        ASSERT_TRUE(w.make(1));
        w.throwAt(c.tag, -1.2f);
        w.seconds(c.gapSeconds);
        // Lands 2.4 m further along the truck, clear of the first body, which may still be lying
        // at the side.
        w.throwAt(c.tag, 1.2f);
        w.seconds(1.0);
        ASSERT_EQ(w.vehicle->sparkCount(), 2u) << "both are crashes, with sparks";
        const double gap = w.vehicle->sparks()[1].time - w.vehicle->sparks()[0].time;
        // The second throw spends one extra frame joining the world, so a gap of 0.5 s is really
        // 31 frames, about 0.517 s. The tolerance covers that.
        EXPECT_NEAR(gap, c.gapSeconds, 0.05);
        EXPECT_EQ(w.crashSounds(), c.sounds);
        EXPECT_EQ(w.countLogged("this sopund playing"), c.sounds);
    }
}

TEST(CrashSound, AWallMakesSparksAndShakeButNoSound) {
    CrashWorld w;
    ASSERT_TRUE(w.make(1));
    gh::GameObject& wall = w.e.createObject("Wall");
    wall.transform().setPosition(w.truck->transform().position() + w.truck->transform().forward() * 25.0f);
    // Turned like the truck, so the wall is met head-on across its 20 m width.
    wall.transform().setRotation(w.truck->transform().rotation());
    wall.addComponent<gh::BoxCollider>().size = {20, 3, 1};
    gh::DrivingControls full;
    full.throttle = 1.0f;
    w.vehicle->setControls(full);
    float shake = 0.0f;
    for (int i = 0; i < 240; ++i) {
        w.frame();
        // The peak is kept because the shake may have faded by the end of the 4 s drive.
        shake = std::max(shake, w.vehicle->shake());
    }
    EXPECT_EQ(w.vehicle->sparkCount(), 1u);
    EXPECT_GT(shake, 0.2f);
    EXPECT_EQ(w.crashSounds(), 0);
    EXPECT_FALSE(w.truck->soundcheck);
}

TEST(CrashSound, TheSoundIsASourceAtTheTruckHeardFrom5To20AndGoneWhenItEnds) {
    CrashWorld w;
    ASSERT_TRUE(w.make(1));
    w.throwAt("EnemyZombie", 0.0f);
    // Covering 4 m at 12 m/s takes about 0.33 s at most, so the hit has happened by now, while the
    // one-second reset is still to come.
    w.seconds(0.4);
    ASSERT_EQ(w.crashSounds(), 1);
    EXPECT_TRUE(w.truck->soundcheck);
    gh::AudioSource* source = nullptr;
    for (gh::Transform* child : w.truck->transform().children())
        if (auto* s = child->gameObject().getComponent<gh::AudioSource>()) source = s;
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->loop);
    EXPECT_TRUE(source->spatial);
    EXPECT_EQ(source->minDistance, 5.0f);
    EXPECT_EQ(source->maxDistance, 20.0f);
    EXPECT_EQ(source->volume, w.vehicle->crashSoundVolume);
    EXPECT_EQ(source->transform().position(), w.truck->transform().position());
    const auto& played = w.audio->history().back();
    EXPECT_EQ(played.volume, w.vehicle->crashSoundVolume);
    // The raw source pointer must not be used once the object is removed; this reference turns
    // false instead, which the last check relies on.
    gh::Ref<gh::GameObject> holder(source->gameObject());
    w.seconds(1.0);
    EXPECT_FALSE(w.truck->soundcheck) << "reset a second after the sound";
    w.seconds(w.audio->clipLength(played.clip));
    EXPECT_FALSE(holder) << "removed once the clip has played";
}

TEST(CrashSound, EitherOfTheFirstTwoClipsPlays) {
    CrashWorld w;
    ASSERT_TRUE(w.make(1));
    // The third clip is there to be left out: a pick from the whole list would soon play it.
    w.vehicle->crashSoundClips = {"crash1", "crash2", "buttonsound"};
    gh::GameObject& z = w.e.createObject("Zombie");
    z.tag = "EnemyZombie";
    gh::Collision hit;
    hit.collider = &z.addComponent<gh::CapsuleCollider>();
    std::multiset<std::string> clips;
    for (int i = 0; i < 60; ++i) {
        const uint64_t before = w.audio->playedCount();
        w.vehicle->onCrash(hit, 50000.0f, 0.5f);
        ASSERT_EQ(w.audio->playedCount(), before + 1) << "crash " << i;
        clips.insert(w.audio->history().back().clip);
        // Lets soundcheck reset; without the wait the next crash would be silent and the count
        // check above would fail.
        w.seconds(1.0);
    }
    EXPECT_EQ(clips.count("buttonsound"), 0u);
    // An even choice gives about 30 of 60 to each clip, so a bound of 15 leaves wide room for
    // chance.
    EXPECT_GT(clips.count("crash1"), 15u);
    EXPECT_GT(clips.count("crash2"), 15u);
}
