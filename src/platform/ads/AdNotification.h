#pragma once
// A notification that components listen to; a listener ends with its component.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace gh {

class Component;

class AdNotification {
public:
    // Listeners run in the order they connected...
    void connect(const Component& owner, std::function<void()> fn);
    // ...after those that asked to go first (the game's own facade reacts before scene listeners).
    void connectFirst(const Component& owner, std::function<void()> fn);
    // Every listener connected for this owner stops.
    void disconnect(const Component& owner);
    void raise();
    size_t listenerCount() const;

private:
    struct Listener {
        const Component* owner;
        std::weak_ptr<LifeToken> life;
        std::function<void()> fn;
        bool first;
        bool alive() const;
    };
    void add(const Component& owner, std::function<void()> fn, bool first);
    std::vector<Listener> listeners_;
};

}  // namespace gh
