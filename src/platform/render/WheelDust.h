#pragma once
// Dust thrown up by wheels on loose ground: a few puffs at a crawl, more with speed and slip.
// Puffs rise, spread, slow and fade; they live in world space.
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/EffectNoise.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/WheelTouch.h"

namespace gh {

class BillboardBatch;
struct CameraView;

class WheelDust {
public:
    static constexpr int MaxPuffs = 96;
    static constexpr float NearCamera = 1.5f;  // metres: closer puffs fade out
    // Puffs a second from one wheel: at a crawl, more per km/h, and more again sliding.
    static constexpr float BaseRate = 2.0f;
    static constexpr float RatePerKmh = 0.5f;
    static constexpr float SlipRate = 40.0f;

    struct Puff : Particle {
        glm::vec4 colour{0.0f};
    };

    // Throws dust for dt seconds from a wheel; `amount` is the quality setting's particle count (0..1).
    void emit(const WheelTouch& wheel, int index, float dt, float amount);
    void step(float dt);
    void addQuads(BillboardBatch& batch, const CameraView& view) const;
    int liveCount() const;
    const std::array<Puff, MaxPuffs>& puffs() const { return puffs_; }

private:
    void spawn(const WheelTouch& wheel, int ring);

    std::array<Puff, MaxPuffs> puffs_{};
    std::array<float, 8> owed_{};  // puffs a wheel has earned but not yet thrown
    int next_ = 0;
    EffectRandom random_{0x2545f491u};
};

}  // namespace gh
