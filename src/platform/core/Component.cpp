/*
 * Passes a component's enable changes to the engine, and its delayed calls and sequences to the
 * engine's scheduler, along with the component they belong to.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace gh {

void Component::setEnabled(bool on) {
    // Setting the same value again must not reach the engine, which is told of real changes only,
    // after the flag has changed.
    if (enabled_ == on) return;
    enabled_ = on;
    owner_->engine().componentEnabledChanged(*this);
}

// Any negative rate is passed on as exactly -1 instead of being converted to ticks.
void Component::scheduleInvoke(const InvokeKey& key, std::function<void()> fn, float delay, float rate) {
    engine().scheduler().addInvoke(*this, key, std::move(fn), Time::toTicks(delay),
                                   rate < 0 ? -1 : Time::toTicks(rate));
}

void Component::cancelInvokeKey(const InvokeKey* key) { engine().scheduler().cancelInvoke(*this, key); }

bool Component::isInvokingKey(const InvokeKey& key) const { return engine().scheduler().isInvoking(*this, key); }

void Component::startSequence(Sequence seq) {
    // A sequence of an inactive object does not run, as a deactivated object's sequences stop.
    if (!owner_->activeInHierarchy()) return;
    engine().scheduler().startSequence(*this, seq.release());
}

void Component::stopAllSequences() { engine().scheduler().stopSequences(*this); }

}  // namespace gh
