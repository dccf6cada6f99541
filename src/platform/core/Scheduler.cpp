/*
 * Runs delayed calls and coroutine sequences against the game clock. runDue() fires due timers
 * first, then resumes sequences whose wait is over. Callbacks and steps may add, cancel or stop
 * entries while these loops run, so entries are marked or emptied in place and erased only after
 * each loop. Each entry shares its owner's life token, which tells whether the owner still lives
 * without touching it.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace gh {

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    if (seconds <= 0.0f) {
        // A wait of zero or less means until the next frame, not an immediate resume.
        p.waitFrame = true;
        return;
    }
    p.waitFrame = false;
    p.wakeTick = p.scheduler->now() + Time::toTicks(seconds);
}

Scheduler::~Scheduler() {
    for (auto& r : running_)
        if (r.handle) r.handle.destroy();
}

int64_t Scheduler::now() const { return time_.ticks(); }
int64_t Scheduler::frame() const { return time_.frameCount(); }

void Scheduler::addInvoke(Component& owner, const InvokeKey& key, std::function<void()> fn, int64_t delayTicks,
                          int64_t repeatTicks) {
    // A negative delay counts as zero.
    timers_.push_back(Timer{&owner, owner.life(), key, now() + std::max<int64_t>(0, delayTicks), repeatTicks,
                            std::move(fn)});
}

void Scheduler::cancelInvoke(const Component& owner, const InvokeKey* key) {
    // Only marked, since this may be called from a timer callback while runDue() is indexing
    // timers_. A null key cancels all of the owner's timers.
    for (auto& t : timers_)
        if (t.owner == &owner && (!key || t.key == *key)) t.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const InvokeKey& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return t.owner == &owner && !t.cancelled && t.life->alive && t.key == key;
    });
}

void Scheduler::startSequence(Component& owner, Sequence::Handle h) {
    if (!h) return;
    h.promise().scheduler = this;
    running_.push_back(Running{&owner, owner.life(), h});
    // The first step runs at once, inside this call.
    resume(running_.back());
}

void Scheduler::stopSequences(const Component& owner) {
    for (auto& r : running_)
        if (r.owner == &owner && r.handle) {
            // A sequence may stop itself, or its caller, during its own step; destroying a
            // coroutine that is still executing is undefined.
            if (std::find(resuming_.begin(), resuming_.end(), r.handle) != resuming_.end())
                r.handle.promise().stopped = true;  // resume() destroys it once its step returns
            else
                r.handle.destroy();
            r.handle = {};
        }
}

void Scheduler::resume(Running& r) {
    // Copied first because the step may start sequences and reallocate running_, leaving r
    // dangling.
    Sequence::Handle h = r.handle;
    h.promise().waitFrame = false;
    // The default if the step suspends without setting a wait: ready on the next runDue().
    h.promise().wakeTick = now();
    resuming_.push_back(h);
    h.resume();
    resuming_.pop_back();
    // `running_` may have grown during the step.
    if (h.promise().stopped) {
        h.destroy();
    } else if (h.done()) {
        for (auto& x : running_)
            if (x.handle == h) {
                h.destroy();
                x.handle = {};
            }
    } else if (h.promise().waitFrame) {
        // Set at frame 41, this stores -42, which ready() reads as frame 42 or later. Tick times
        // are not negative, so the sign tells the two apart.
        h.promise().wakeTick = -frame() - 1;  // negative: wake on a later frame
    }
}

bool Scheduler::ready(const Sequence::Handle& h) const {
    int64_t wake = h.promise().wakeTick;
    return wake < 0 ? frame() >= -wake : now() >= wake;
}

void Scheduler::runDue() {
    const int64_t t = now();
    // The size is read again on each pass, so a timer added by a callback can fire in this same
    // run if already due.
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].cancelled || !timers_[i].life->alive || timers_[i].due > t) continue;
        std::function<void()> fn = timers_[i].fn;  // the call may add timers and move the vector
        // Updated before the call, while the index is current. A timer fires at most once here:
        // due 100 with repeat 30 at tick 170 fires, moves to 130, and catches up on later runs. A
        // repeat of 0 becomes 1 tick.
        if (timers_[i].repeat < 0) timers_[i].cancelled = true;
        else timers_[i].due += std::max<int64_t>(1, timers_[i].repeat);
        fn();
    }
    std::erase_if(timers_, [](const Timer& x) { return x.cancelled || !x.life->alive; });

    // Fixed up front, so sequences started by steps in this loop wait for the next run.
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        Running& r = running_[i];
        if (!r.handle) continue;
        if (!r.life->alive) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        if (ready(r.handle)) {
            // A copy keeps resume() from holding a reference into a vector that may grow.
            Running copy = r;
            resume(copy);
        }
    }
    std::erase_if(running_, [](const Running& x) { return !x.handle; });
}

}  // namespace gh
