/*
 * Looks the tween up by id for every setter, so a call on a default handle or an ended tween
 * changes nothing yet still returns the handle for chaining.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>

#include "platform/tween/Tweens.h"

namespace gh {

Tween* TweenHandle::tween() const { return owner_ ? owner_->find(id_) : nullptr; }

bool TweenHandle::running() const { return tween() != nullptr; }

void TweenHandle::cancel() {
    if (owner_) owner_->cancel(id_);
}

TweenHandle& TweenHandle::delay(float seconds) {
    Tween* t = tween();
    if (!t || t->started || !t->object) return *this;
    t->delayTicks = tweenTicks(*t->object, seconds, "delay");
    // The start values were read when the tween was made; a real delay discards them so they are
    // read afresh once it ends.
    if (t->delayTicks > 0) t->captured = false;
    return *this;
}

TweenHandle& TweenHandle::ease(Ease curve) {
    if (Tween* t = tween()) t->curve = curve;
    return *this;
}

TweenHandle& TweenHandle::repeat(int passes) {
    // Zero still means one pass, and every negative count is treated as endless.
    if (Tween* t = tween()) t->passes = passes < 0 ? Tweens::Forever : std::max(passes, 1);
    return *this;
}

TweenHandle& TweenHandle::pingPong() {
    if (Tween* t = tween()) t->pingPong = true;
    return *this;
}

TweenHandle& TweenHandle::orientToPath() {
    if (Tween* t = tween()) t->orientToPath = true;
    return *this;
}

TweenHandle& TweenHandle::unscaledTime() {
    if (Tween* t = tween()) t->unscaled = true;
    return *this;
}

TweenHandle& TweenHandle::setCall(bool update, const TweenCall& call) {
    if (Tween* t = tween()) (update ? t->onUpdate : t->onComplete) = call;
    return *this;
}

}  // namespace gh
