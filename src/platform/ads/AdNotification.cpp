/*
 * Keeps the listeners in one list, with those that go first as a block at the front, and runs them
 * from a copy on each raise. Every entry holds a weak pointer to its owner's life token, so a
 * component that ends needs no disconnect call.
 */
#include "platform/ads/AdNotification.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace gh {

// An expired token and one marked dead both count as ended.
bool AdNotification::Listener::alive() const {
    const auto token = life.lock();
    return token && token->alive;
}

void AdNotification::connect(const Component& owner, std::function<void()> fn) { add(owner, std::move(fn), false); }

void AdNotification::connectFirst(const Component& owner, std::function<void()> fn) {
    add(owner, std::move(fn), true);
}

void AdNotification::add(const Component& owner, std::function<void()> fn, bool first) {
    Listener l{&owner, owner.life(), std::move(fn), first};
    if (!first) {
        listeners_.push_back(std::move(l));
        return;
    }
    // Goes in after the earlier first listeners: adding C as first to A (first) and B gives A, C,
    // B.
    auto after = std::find_if(listeners_.begin(), listeners_.end(), [](const Listener& x) { return !x.first; });
    listeners_.insert(after, std::move(l));
}

void AdNotification::disconnect(const Component& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == &owner; });
}

void AdNotification::raise() {
    std::erase_if(listeners_, [](const Listener& l) { return !l.alive(); });
    // A copy: a listener may connect, disconnect or end others while this runs.
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now)
        if (l.alive()) l.fn();
}

size_t AdNotification::listenerCount() const {
    return size_t(std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.alive(); }));
}

}  // namespace gh
