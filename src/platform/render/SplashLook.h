#pragma once
// Draws a zombie's splashes: a puff of mist and drops thrown up from where it was hit, falling to
// the ground, where they lie as spots that fade; a death throws more, further.
#include "platform/render/SplashEmitter.h"

namespace gh {

class BillboardBatch;
struct CameraView;

class SplashLook {
public:
    static constexpr float HitSeconds = 1.8f;
    static constexpr float DeathSeconds = 2.6f;
    static constexpr int HitDrops = 16;
    static constexpr int DeathDrops = 36;

    // `amount` scales the drops (the quality setting's particle count, 0..1).
    static void add(BillboardBatch& batch, const SplashEmitter& emitter, const CameraView& view, double now,
                    float amount);

private:
    static void addSplash(BillboardBatch& batch, const Splash& s, const CameraView& view, float age, float amount);
};

}  // namespace gh
