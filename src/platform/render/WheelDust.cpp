#include "platform/render/WheelDust.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/render/BillboardBatch.h"
#include "platform/render/CameraView.h"

namespace gh {

void WheelDust::emit(const WheelTouch& wheel, int index, float dt, float amount) {
    float& owed = owed_[size_t(index) % owed_.size()];
    if (wheel.dust.a <= 0.0f || wheel.dustAmount <= 0.0f || dt <= 0.0f) {
        owed = 0.0f;
        return;
    }
    const float kmh = 3.6f * glm::length(wheel.velocity);
    if (kmh < 1.0f && wheel.slip < 0.1f) return;  // a wheel standing still throws nothing
    const float rate = (BaseRate + RatePerKmh * kmh + SlipRate * wheel.slip) * wheel.dustAmount;
    const float a = std::clamp(amount, 0.0f, 1.0f);
    owed += rate * dt * a;
    // Fewer puffs at a lower amount: the ring they take turns in shrinks with it.
    const int ring = std::max(8, int(float(MaxPuffs) * a));
    for (; owed >= 1.0f; owed -= 1.0f) spawn(wheel, ring);
}

void WheelDust::spawn(const WheelTouch& wheel, int ring) {
    // The oldest slot goes first when every one is taken.
    next_ = next_ % ring;
    Puff& p = puffs_[size_t(next_)];
    next_ = (next_ + 1) % ring;
    const float spread = wheel.width * (random_.next() - 0.5f);
    p.position = wheel.point + wheel.axle * spread + wheel.normal * 0.15f;
    // Thrown back off the tyre and up, slower than the truck, drifting aside.
    p.velocity = -0.25f * wheel.velocity + wheel.normal * (0.6f + 1.0f * random_.next()) +
                 wheel.axle * (2.0f * random_.next() - 1.0f);
    p.colour = wheel.dust;
    p.age = 0.0f;
    p.life = 0.6f + 0.6f * random_.next();
    p.size = 0.45f + 0.35f * random_.next() + 0.25f * wheel.slip;
}

void WheelDust::step(float dt) {
    if (dt <= 0.0f) return;
    const float drag = std::max(0.0f, 1.0f - 2.5f * dt);
    for (Puff& p : puffs_) {
        if (!p.ageBy(dt)) continue;
        p.velocity *= drag;
        p.position += p.velocity * dt;
    }
}

void WheelDust::addQuads(BillboardBatch& batch, const CameraView& view) const {
    for (const Puff& p : puffs_) {
        if (p.life <= 0.0f) continue;
        const float t = p.age / p.life;
        // Thickest just after it is thrown, then thinning out as it spreads; a puff about to reach
        // the camera fades out rather than fill the screen.
        const float near = std::clamp((glm::distance(p.position, view.position) - NearCamera) / NearCamera, 0.0f, 1.0f);
        const float alpha = p.colour.a * std::min(1.0f, 4.0f * t) * (1.0f - t) * near;
        if (alpha <= 0.0f) continue;
        const float half = 0.5f * p.size * (1.0f + t);
        batch.addQuad(p.position, view.right, view.up, glm::vec2(half), glm::vec4(glm::vec3(p.colour), alpha), 1.0f);
    }
}

int WheelDust::liveCount() const {
    return int(std::count_if(puffs_.begin(), puffs_.end(), [](const Puff& p) { return p.life > 0.0f; }));
}

}  // namespace gh
