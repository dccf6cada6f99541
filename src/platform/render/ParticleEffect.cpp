/*
 * Simulates sparks, bursts and fires in a fixed pool of particles, where a life of 0 marks a free
 * slot. catchUp cuts the game time owed into fixed steps, and step ages and moves the live
 * particles before a burning fire emits new ones. Play and Stop catch up first, so time already
 * past runs under the old state.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace gh {

namespace {
constexpr float Gravity = 9.81f;
}

void ParticleEffect::reflect(Reflect& r) {
    r.field("kind", kind);
    r.field("colour", colour);
    r.field("count", count);
    r.field("rate", rate);
    r.field("speed", speed);
    r.field("lifetime", lifetime);
    r.field("size", size);
    r.field("playOnStart", playOnStart);
    r.op("Play", &ParticleEffect::Play);
    r.op("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::start() {
    steppedAt_ = engine().time().ticks();
    if (playOnStart) Play();
}

void ParticleEffect::catchUp() {
    const int64_t now = engine().time().ticks();
    int64_t owed = now - steppedAt_;
    steppedAt_ = now;
    // Nothing outlives the longest life: older time would only make particles that are gone.
    const int64_t longest = Time::toTicks(std::max(0.05f, 1.2f * lifetime)) + Time::FixedStepTicks;
    // With a lifetime of 0.8 s this is 0.96 s plus one step. Whatever was alive before such a gap
    // has died, so the pool is emptied and only the last stretch is run, which refills a burning
    // fire.
    if (owed > longest) {
        for (Particle& p : particles_) p.life = 0.0f;
        owed = longest;
    }
    while (owed > 0) {
        const int64_t t = std::min(owed, Time::FixedStepTicks);
        step(float(Time::toSeconds(t)));
        owed -= t;
    }
}

void ParticleEffect::Play() {
    catchUp();
    if (kind == ParticleKind::Fire) burning_ = true;
    else emit(std::clamp(count, 0, MaxParticles));
}

// Particles already in the air live out their time. Dropping the debt keeps a leftover fraction
// out of the next fire.
void ParticleEffect::Stop() {
    catchUp();
    burning_ = false;
    emitDebt_ = 0.0f;
}

int ParticleEffect::liveCount() const {
    return int(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.life > 0.0f; }));
}

// A visual-only generator of its own, so effects never shift the game's seeded random draws.
float ParticleEffect::random01() { return random_.next(); }

void ParticleEffect::spawn(Particle& p) {
    const float a = random01() * 6.2831853f;
    const float up = random01();
    p.position = transform().position();
    p.age = 0.0f;
    // The floor keeps life above 0, or the new particle would count as a free slot.
    p.life = std::max(0.05f, lifetime * (0.6f + 0.6f * random01()));
    p.size = size * (0.7f + 0.6f * random01());
    switch (kind) {
        case ParticleKind::Sparks: {
            const float s = speed * (0.5f + random01());
            p.velocity = glm::vec3(std::cos(a) * s, (0.4f + up) * s, std::sin(a) * s);
            break;
        }
        case ParticleKind::Burst: {
            // A ring that rises a little.
            p.velocity = glm::vec3(std::cos(a) * speed, 0.4f * speed * up, std::sin(a) * speed);
            break;
        }
        case ParticleKind::Fire: {
            // The fire's base grows with its particles: size 0.18 gives a radius of 0.25, size
            // 0.36 gives 0.5. Here up is the share of that radius, not a height.
            const float r = 0.25f * size / 0.18f;
            p.position += glm::vec3(std::cos(a) * r * up, 0.0f, std::sin(a) * r * up);
            p.velocity = glm::vec3(0.0f, speed * (0.5f + 0.5f * random01()), 0.0f);
            break;
        }
    }
}

// Fills free slots in pool order; when the pool is full, the rest of n is dropped.
void ParticleEffect::emit(int n) {
    for (Particle& p : particles_) {
        if (n <= 0) return;
        if (p.life > 0.0f) continue;
        spawn(p);
        --n;
    }
}

void ParticleEffect::step(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        if (!p.ageBy(dt)) continue;
        if (kind == ParticleKind::Sparks) p.velocity.y -= Gravity * dt;
        else if (kind == ParticleKind::Burst) p.velocity *= std::max(0.0f, 1.0f - 2.0f * dt);
        p.position += p.velocity * dt;
    }
    if (!burning_) return;
    emitDebt_ += rate * dt;
    // Only whole particles are emitted and the fraction carries over: at rate 40 and steps of 0.02
    // s the debt grows by 0.8, giving 0, 1, 1 particles.
    const int n = int(emitDebt_);
    emitDebt_ -= float(n);
    emit(n);
}

glm::vec4 ParticleEffect::colourAt(const Particle& p) const {
    // A free slot counts as fully aged, which also avoids dividing by its zero life.
    const float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
    glm::vec4 c = colour;
    if (kind == ParticleKind::Fire) c = glm::mix(colour, glm::vec4(0.8f, 0.1f, 0.05f, colour.a), t);
    c.a *= 1.0f - t;
    return c;
}

float ParticleEffect::sizeAt(const Particle& p) const {
    const float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
    switch (kind) {
        case ParticleKind::Sparks: return p.size * (1.0f - 0.7f * t);
        case ParticleKind::Burst: return p.size * (1.0f + t);
        case ParticleKind::Fire: return p.size * (1.0f + 1.5f * t);
    }
    return p.size;
}

}  // namespace gh
