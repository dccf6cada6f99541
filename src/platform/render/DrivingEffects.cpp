/*
 * Advances a vehicle's dust and marks by game time in catchUp(), while addQuads() only reads them
 * and asks for the exhausts afresh, so flames show even before any trails exist.
 */
#include "platform/render/DrivingEffects.h"

#include "platform/render/BillboardBatch.h"

namespace gh {

DrivingEffects::DrivingEffects() = default;
DrivingEffects::~DrivingEffects() = default;

void DrivingEffects::catchUp(double now, float dustAmount) {
    if (!trails_) trails_ = std::make_unique<Trails>();
    Trails& t = *trails_;
    // The first call has no earlier time, so it counts as too long a gap and only records the
    // time.
    const double gap = t.time < 0.0 ? LongestGap + 1.0 : now - t.time;
    t.time = now;
    if (gap <= 0.0) return;  // frozen time: nothing moves
    if (gap > LongestGap) {
        t.marks.breakAll();
        return;
    }
    const auto dt = float(gap);
    t.dust.step(dt);
    Wheels w;
    wheelsNow(w);
    for (int i = 0; i < w.count && i < MaxWheels; ++i) {
        // Airborne wheels pass null, so the marks still hear of them, but they raise no dust.
        const WheelTouch* touch = w.onGround[size_t(i)] ? &w.touch[size_t(i)] : nullptr;
        t.marks.follow(i, touch, now);
        if (touch) t.dust.emit(*touch, i, dt, dustAmount);
    }
}

void DrivingEffects::addQuads(BillboardBatch& batch, const CameraView& view, double now) const {
    if (trails_) {
        trails_->marks.addQuads(batch, now);
        trails_->dust.addQuads(batch, view);
    }
    Exhausts e;
    burningExhausts(e);
    for (int i = 0; i < e.count && i < MaxExhausts; ++i) NitroFlame::add(batch, e.pipe[size_t(i)], view, now);
}

}  // namespace gh
