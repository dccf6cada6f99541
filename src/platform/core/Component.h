#pragma once
// Base of every component: lifecycle calls, scheduled calls by member, and timed sequences.
#include <array>
#include <cstring>
#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace gh {

class Engine;
class GameObject;
class Transform;
class Reflect;
class Collider;
struct Collision;

// Names a component type for the registry, scene files and scripts.
#define GH_COMPONENT(Name)                                             \
public:                                                                \
    static constexpr const char* TypeName = #Name;                     \
    const char* typeName() const override { return TypeName; }        \
                                                                       \
private:

// Identifies a member function for cancelInvoke and isInvoking.
using InvokeKey = std::array<unsigned char, 16>;

template <class T> InvokeKey invokeKeyOf(void (T::*fn)()) {
    static_assert(sizeof(fn) <= sizeof(InvokeKey));
    InvokeKey k{};
    std::memcpy(k.data(), &fn, sizeof(fn));
    return k;
}

class Component : public Object {
public:
    ~Component() override = default;
    virtual const char* typeName() const = 0;
    // Lists fields and operations; see Reflect.
    virtual void reflect(Reflect& r) {}
    // True for a component that only says how its object looks (a model's parts): nothing in
    // the game reads it, so the fingerprint of the simulation leaves it out.
    virtual bool drawnOnly() const { return false; }

    virtual void awake() {}
    virtual void start() {}
    // Left as they are, they tell the engine there is nothing to call each frame; an override
    // never calls them.
    virtual void update() { noUpdate_ = true; }
    virtual void lateUpdate() { noLateUpdate_ = true; }
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision& c) {}
    virtual void onCollisionExit(const Collision& c) {}
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    template <class T> T* getComponent() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    template <class T> void invoke(void (T::*fn)(), float delay) {
        scheduleInvoke(invokeKeyOf(fn), [this, fn] { (static_cast<T*>(this)->*fn)(); }, delay, -1.0f);
    }
    template <class T> void invokeRepeating(void (T::*fn)(), float delay, float rate) {
        scheduleInvoke(invokeKeyOf(fn), [this, fn] { (static_cast<T*>(this)->*fn)(); }, delay, rate);
    }
    template <class T> void cancelInvoke(void (T::*fn)()) {
        const InvokeKey key = invokeKeyOf(fn);
        cancelInvokeKey(&key);
    }
    void cancelInvoke() { cancelInvokeKey(nullptr); }
    template <class T> bool isInvoking(void (T::*fn)()) const { return isInvokingKey(invokeKeyOf(fn)); }

    // Runs the sequence's first step now; later steps resume on the engine's schedule.
    void startSequence(Sequence seq);
    void stopAllSequences();

private:
    friend class Engine;
    friend class GameObject;
    void scheduleInvoke(const InvokeKey& key, std::function<void()> fn, float delay, float rate);
    void cancelInvokeKey(const InvokeKey* key);
    bool isInvokingKey(const InvokeKey& key) const;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    bool destroying_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
};

}  // namespace gh

#include "platform/core/GameObject.h"

namespace gh {
template <class T> T* Component::getComponent() const { return owner_->getComponent<T>(); }
inline Transform& Component::transform() const { return owner_->transform(); }
inline Engine& Component::engine() const { return owner_->engine(); }
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_->activeInHierarchy();
}
}  // namespace gh
