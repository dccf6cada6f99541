#pragma once
// A pressable UI element: runs its press bindings when a pointer goes down on it, and its
// release and click bindings when the pointer comes up (click only when still over it).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Binding.h"

namespace gh {

class Button : public Component {
    GH_COMPONENT(Button)
public:
    bool interactable = true;
    std::vector<Binding> onClick;
    std::vector<Binding> onPress;
    std::vector<Binding> onRelease;

    // Active in the scene, enabled and interactable: a pointer or a script may use it.
    bool usable() const { return interactable && isActiveAndEnabled() && !gameObject().isDestroying(); }

    void runPress() { run(onPress, "onPress"); }
    void runRelease() { run(onRelease, "onRelease"); }
    void runClick() { run(onClick, "onClick"); }

    void reflect(Reflect& r) override {
        r.field("interactable", interactable);
        r.field("onClick", onClick);
        r.field("onPress", onPress);
        r.field("onRelease", onRelease);
    }

private:
    void run(const std::vector<Binding>& list, const char* event);
};

}  // namespace gh
