#pragma once
// A member of a component that a tween calls on update or completion, held by handle.
#include <cstring>

#include "platform/core/Component.h"

namespace gh {

class TweenCall {
public:
    TweenCall() = default;

    template <class T> static TweenCall of(T* target, void (T::*fn)()) {
        TweenCall c(target, &fn, sizeof(fn));
        c.thunk_ = [](Component& comp, const InvokeKey& key, float) {
            void (T::*f)();
            std::memcpy(&f, key.data(), sizeof(f));
            (static_cast<T&>(comp).*f)();
        };
        return c;
    }
    template <class T> static TweenCall of(T* target, void (T::*fn)(float)) {
        TweenCall c(target, &fn, sizeof(fn));
        c.thunk_ = [](Component& comp, const InvokeKey& key, float v) {
            void (T::*f)(float);
            std::memcpy(&f, key.data(), sizeof(f));
            (static_cast<T&>(comp).*f)(v);
        };
        return c;
    }

    explicit operator bool() const { return thunk_ != nullptr; }
    // Runs the member unless its component has gone or is going.
    void operator()(float value) const;

private:
    TweenCall(Component* target, const void* fn, size_t size) : target_(target) {
        std::memcpy(member_.data(), fn, size);
    }

    Ref<Component> target_;
    InvokeKey member_{};
    void (*thunk_)(Component&, const InvokeKey&, float) = nullptr;
};

}  // namespace gh
