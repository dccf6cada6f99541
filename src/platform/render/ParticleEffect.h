#pragma once
// A small particle effect drawn as camera-facing quads: a burst of sparks, a power-up burst,
// or a fire that burns on. Particles live in world space and move on scaled time.
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/render/EffectNoise.h"

namespace gh {

enum class ParticleKind : int { Sparks = 0, Burst = 1, Fire = 2 };

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float life = 0.0f;  // 0: a free slot
    float size = 0.0f;

    // Ages it by dt; false when it is (or now falls) free.
    bool ageBy(float dt) {
        if (life <= 0.0f) return false;
        age += dt;
        if (age < life) return true;
        life = 0.0f;
        return false;
    }
};

class ParticleEffect : public Component {
    GH_COMPONENT(ParticleEffect)
public:
    static constexpr int MaxParticles = 160;

    ParticleKind kind = ParticleKind::Sparks;
    glm::vec4 colour{1.0f, 0.75f, 0.2f, 1.0f};
    int count = 40;          // particles of one burst
    float rate = 40.0f;      // particles per second while a fire burns
    float speed = 4.0f;
    float lifetime = 0.8f;
    float size = 0.18f;
    bool playOnStart = true;

    void reflect(Reflect& r) override;
    void start() override;

    // Sparks and bursts: throw one burst; fire: start burning.
    void Play();
    void Stop();

    const std::array<Particle, MaxParticles>& particles() const { return particles_; }
    int liveCount() const;
    bool burning() const { return burning_; }
    // The colour of a particle as it ages (fades, and fire reddens).
    glm::vec4 colourAt(const Particle& p) const;
    float sizeAt(const Particle& p) const;
    // Runs the effect for dt seconds.
    void step(float dt);
    // Runs the effect over the game time since it last ran, a frame's worth at a time. The
    // renderer calls it before it draws (and Play and Stop first), so headless it never runs.
    void catchUp();

private:
    void emit(int n);
    void spawn(Particle& p);
    float random01();

    std::array<Particle, MaxParticles> particles_{};
    bool burning_ = false;
    float emitDebt_ = 0.0f;
    EffectRandom random_{0x9e3779b9u};
    int64_t steppedAt_ = 0;  // game ticks
};

}  // namespace gh
