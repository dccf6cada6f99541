#pragma once
// A small handle to one tween, for setting it up fluently and for cancelling it later.
// It names the tween by id, so it stays safe to use after the tween has ended.
#include <cstdint>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenCall.h"

namespace gh {

class Tweens;
struct Tween;

using TweenId = uint64_t;  // 0 names no tween

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tweens* owner, TweenId id) : owner_(owner), id_(id) {}

    TweenId id() const { return id_; }
    bool running() const;
    void cancel();

    // Set up in the statement that makes the tween; a delay is ignored once the tween has begun.
    TweenHandle& delay(float seconds);
    TweenHandle& ease(Ease curve);
    // Passes in all, Tweens::Forever for no end; with ping-pong every other pass runs backwards.
    TweenHandle& repeat(int passes);
    TweenHandle& pingPong();
    // A path tween turns its object to face along the path.
    TweenHandle& orientToPath();
    // Runs on unscaled time, for screens shown while game time is frozen.
    TweenHandle& unscaledTime();

    // The member runs once after the last pass (never for a tween without end).
    template <class T> TweenHandle& onComplete(T* target, void (T::*fn)()) {
        return setCall(false, TweenCall::of(target, fn));
    }
    // The member runs on every step with the current value (a value tween) or eased progress.
    template <class T> TweenHandle& onUpdate(T* target, void (T::*fn)(float)) {
        return setCall(true, TweenCall::of(target, fn));
    }

private:
    Tween* tween() const;
    TweenHandle& setCall(bool update, const TweenCall& call);

    Tweens* owner_ = nullptr;
    TweenId id_ = 0;
};

}  // namespace gh
