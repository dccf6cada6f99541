#include "platform/render/SplashLook.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/render/BillboardBatch.h"
#include "platform/render/CameraView.h"
#include "platform/render/EffectNoise.h"

namespace gh {

namespace {
constexpr float Gravity = 9.81f;
}

void SplashLook::add(BillboardBatch& batch, const SplashEmitter& emitter, const CameraView& view, double now,
                     float amount) {
    const auto& recent = emitter.splashes();
    for (size_t i = 0; i < recent.used(); ++i) {
        const Splash& s = recent.items()[i];
        const auto age = float(now - s.time);
        if (age < 0.0f || age > (s.death ? DeathSeconds : HitSeconds)) continue;
        addSplash(batch, s, view, age, amount);
    }
}

void SplashLook::addSplash(BillboardBatch& batch, const Splash& s, const CameraView& view, float age, float amount) {
    const float life = s.death ? DeathSeconds : HitSeconds;
    const int drops = std::max(1, int(float(s.death ? DeathDrops : HitDrops) * std::clamp(amount, 0.0f, 1.0f)));
    const float fade = 1.0f - age / life;
    const auto seed = uint32_t(s.time * 1000.0);
    const glm::vec3 flatRight(1, 0, 0), flatUp(0, 0, 1);
    // A burst of mist where the blow landed, widening as it thins.
    const float mist = std::min(1.0f, age / 0.35f);
    if (mist < 1.0f)
        batch.addQuad(s.position, view.right, view.up, glm::vec2((s.death ? 0.9f : 0.6f) * (0.5f + mist)),
                      glm::vec4(glm::vec3(s.colour), 0.7f * (1.0f - mist)), 1.0f);
    for (int i = 0; i < drops; ++i) {
        const auto n = uint32_t(i);
        const float a = 6.2831853f * effectNoise(seed, n);
        const float out = (s.death ? 2.0f : 1.5f) + 2.5f * effectNoise(seed, n + 101u);
        // Thrown up high, so the splash shows over the truck from the camera behind it, and
        // leaning the way the blow threw the body.
        const glm::vec3 side = glm::vec3(std::cos(a), 0.0f, std::sin(a)) * out + s.push * (1.0f + 1.5f * effectNoise(seed, n + 7u));
        const float rise = 3.0f + 3.5f * effectNoise(seed, n + 53u);
        const float size = (s.death ? 0.26f : 0.2f) * (0.6f + 0.8f * effectNoise(seed, n + 211u));
        // When it meets the floor: rise*t - g/2 t^2 = floor - y.
        const float drop = s.position.y - s.floor;
        const float landAt = (rise + std::sqrt(rise * rise + 2.0f * Gravity * std::max(0.0f, drop))) / Gravity;
        if (age < landAt) {
            glm::vec3 p = s.position + side * age;
            p.y += rise * age - 0.5f * Gravity * age * age;
            batch.addQuad(p, view.right, view.up, glm::vec2(size), glm::vec4(glm::vec3(s.colour), s.colour.a), 1.0f);
            continue;
        }
        // A spot on the ground, a little wider than the drop, fading with the splash.
        glm::vec3 spot = s.position + side * landAt;
        spot.y = s.floor + 0.03f;
        const glm::vec4 c(glm::vec3(s.colour) * 0.7f, s.colour.a * fade);
        batch.addQuad(spot, flatRight, flatUp, glm::vec2(size * 1.8f), c, 1.0f);
    }
}

}  // namespace gh
