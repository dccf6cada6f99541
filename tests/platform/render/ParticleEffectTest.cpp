// Particle effects: bursts throw their count and die out, fire burns until stopped, and
// everything stands still while time is frozen. Frames move particles only once they are drawn
// (catchUp).
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/ParticleEffect.h"

namespace gh {
namespace {

// The engine owns the object, so the returned reference is good only while that engine lives. The
// fields are set before any frame runs, and a test may still override them before it plays the
// effect. With playOnStart left false nothing is thrown until the test calls Play itself.
ParticleEffect& makeEffect(Engine& engine, ParticleKind kind, bool playOnStart = false) {
    auto& fx = engine.createObject("Effect").addComponent<ParticleEffect>();
    fx.kind = kind;
    fx.playOnStart = playOnStart;
    fx.lifetime = 0.5f;
    return fx;
}

TEST(ParticleEffect, BurstsThrowTheirCountAndAllDieWithinTheirLife) {
    for (ParticleKind kind : {ParticleKind::Sparks, ParticleKind::Burst}) {
        Engine engine;
        ParticleEffect& fx = makeEffect(engine, kind);
        fx.count = 25;
        fx.Play();
        EXPECT_EQ(fx.liveCount(), 25);
        fx.step(0.1f);
        EXPECT_EQ(fx.liveCount(), 25);
        // The 0.6 s taken here comes on top of the 0.1 s above, so 0.7 s have passed, beyond the
        // longest life of 0.5 x 1.2 = 0.6 s.
        fx.step(0.5f * 1.2f);  // the longest life is 1.2 x lifetime
        EXPECT_EQ(fx.liveCount(), 0) << int(kind);
    }
}

TEST(ParticleEffect, ABurstLargerThanThePoolFillsThePool) {
    Engine engine;
    ParticleEffect& fx = makeEffect(engine, ParticleKind::Sparks);
    fx.count = 10000;
    fx.Play();
    EXPECT_EQ(fx.liveCount(), ParticleEffect::MaxParticles);
}

TEST(ParticleEffect, SparksFallAndFireRises) {
    Engine engine;
    ParticleEffect& sparks = makeEffect(engine, ParticleKind::Sparks);
    // The loop below runs 120 / 60 = 2 s. With the helper's half second every spark would be gone
    // by then, and there would be no velocity left to check.
    sparks.lifetime = 5.0f;
    sparks.Play();
    for (int i = 0; i < 120; ++i) sparks.step(1.0f / 60.0f);
    for (const Particle& p : sparks.particles()) {
        // The pool also holds slots whose particle is dead or was not thrown, and their contents
        // say nothing about the motion.
        if (p.life > 0.0f) {
            EXPECT_LT(p.velocity.y, 0.0f);
        }
    }

    ParticleEffect& fire = makeEffect(engine, ParticleKind::Fire);
    fire.Play();
    for (int i = 0; i < 10; ++i) fire.step(1.0f / 60.0f);
    // Without this the loop below would pass with no flame alive to look at.
    ASSERT_GT(fire.liveCount(), 0);
    for (const Particle& p : fire.particles()) {
        if (p.life > 0.0f) {
            EXPECT_GT(p.position.y, 0.0f);
        }
    }
}

TEST(ParticleEffect, FireBurnsUntilStoppedThenDiesOut) {
    Engine engine;
    ParticleEffect& fire = makeEffect(engine, ParticleKind::Fire, true);
    fire.rate = 60.0f;
    // Two seconds are over three times the longest life of 0.6 s, so the flames counted below were
    // lit along the way, not at the start.
    for (int i = 0; i < 120; ++i) engine.frameSeconds(1.0 / 60.0);
    fire.catchUp();
    EXPECT_TRUE(fire.burning());
    EXPECT_GT(fire.liveCount(), 10);
    fire.Stop();
    // One more second outlasts any flame lit just before the stop.
    for (int i = 0; i < 60; ++i) engine.frameSeconds(1.0 / 60.0);
    fire.catchUp();
    EXPECT_EQ(fire.liveCount(), 0);
}

// Headless nothing draws them: frames leave the particles as they were, and the drawing that
// comes after runs them frame by frame, to the bit as drawing every frame would have.
TEST(ParticleEffect, FramesNobodyDrawsMoveNothingUntilTheDrawingCatchesUp) {
    Engine engine;
    ParticleEffect& drawn = makeEffect(engine, ParticleKind::Sparks, true);
    ParticleEffect& late = makeEffect(engine, ParticleKind::Sparks, true);
    // One shared frame lets both effects start, so they part only in when their particles are
    // moved.
    engine.frameSeconds(1.0 / 60.0);
    const auto before = late.particles();
    for (int i = 0; i < 20; ++i) {
        engine.frameSeconds(1.0 / 60.0);
        drawn.catchUp();
    }
    EXPECT_EQ(late.particles()[0].position, before[0].position);
    EXPECT_EQ(late.particles()[0].age, before[0].age);
    late.catchUp();
    // The whole pool is compared, dead slots included, and exactly. Two effects set up alike must
    // therefore also throw the same particles, and catching up in one go must take the same steps
    // as catching up after each frame.
    for (int i = 0; i < ParticleEffect::MaxParticles; ++i) {
        EXPECT_EQ(late.particles()[size_t(i)].position, drawn.particles()[size_t(i)].position) << i;
        EXPECT_EQ(late.particles()[size_t(i)].life, drawn.particles()[size_t(i)].life) << i;
    }
}

TEST(ParticleEffect, FrozenTimeFreezesParticles) {
    Engine engine;
    ParticleEffect& fx = makeEffect(engine, ParticleKind::Sparks, true);
    engine.frameSeconds(1.0 / 60.0);
    const int live = fx.liveCount();
    const glm::vec3 first = fx.particles()[0].position;
    engine.time().setTimeScale(0.0f);
    // Two seconds of frames would outlast every spark if time ran. At scale zero they leave
    // catchUp no time to play back.
    for (int i = 0; i < 120; ++i) engine.frameSeconds(1.0 / 60.0);
    fx.catchUp();
    EXPECT_EQ(fx.liveCount(), live);
    EXPECT_EQ(fx.particles()[0].position, first);
}

TEST(ParticleEffect, ParticlesFadeAsTheyAge) {
    Engine engine;
    ParticleEffect& fx = makeEffect(engine, ParticleKind::Burst);
    // colourAt is asked about a particle made by hand, so neither Play nor a step is needed, and
    // age against life is the only thing that changes between the two readings.
    Particle p;
    p.life = 1.0f;
    p.age = 0.0f;
    const float young = fx.colourAt(p).a;
    p.age = 0.9f;
    EXPECT_GT(young, fx.colourAt(p).a);
    EXPECT_NEAR(young, fx.colour.a, 1e-6f);
}

}  // namespace
}  // namespace gh
