#pragma once
// The dust, tyre marks and nitro flame a driven vehicle shows. The vehicle derives from this and
// says where its wheels touch and where its exhausts blow; the renderer brings the effects up to
// the game time when it draws, so a headless run keeps nothing of them.
#include <array>
#include <memory>

#include "platform/render/NitroFlame.h"
#include "platform/render/TyreMarks.h"
#include "platform/render/WheelDust.h"
#include "platform/render/WheelTouch.h"

namespace gh {

class BillboardBatch;
struct CameraView;

class DrivingEffects {
public:
    static constexpr int MaxWheels = TyreMarks::MaxWheels;
    static constexpr int MaxExhausts = 2;
    // Seconds of game time the effects catch up at most; a longer gap starts them afresh.
    static constexpr double LongestGap = 0.5;

    struct Wheels {
        std::array<WheelTouch, MaxWheels> touch{};
        std::array<bool, MaxWheels> onGround{};
        int count = 0;
    };
    struct Exhausts {
        std::array<Exhaust, MaxExhausts> pipe{};
        int count = 0;  // 0 while the nitro is not burning
    };

    // Where the wheels are now (the vehicle's last physics step).
    virtual void wheelsNow(Wheels& out) const = 0;
    // The exhausts the nitro flame blows from now; none while it does not burn.
    virtual void burningExhausts(Exhausts& out) const = 0;

    // Runs the dust and lays the marks over the game time since the last call; `dustAmount`
    // is the quality setting's particle count (0..1).
    void catchUp(double now, float dustAmount);
    // This frame's quads: marks first, so dust and flame lie over them.
    void addQuads(BillboardBatch& batch, const CameraView& view, double now) const;

    const WheelDust* dust() const { return trails_ ? &trails_->dust : nullptr; }
    const TyreMarks* marks() const { return trails_ ? &trails_->marks : nullptr; }

protected:
    DrivingEffects();
    ~DrivingEffects();

private:
    struct Trails {
        WheelDust dust;
        TyreMarks marks;
        double time = -1.0;
    };
    std::unique_ptr<Trails> trails_;  // made the first time the vehicle is drawn
};

}  // namespace gh
