#pragma once
// Where a UI element sits in its parent's rectangle, in canvas reference units (y up).
//
// The anchors mark a box in the parent (0..1 of its width and height); the element is that
// box grown by `size` (so equal anchors give a fixed size, anchors 0 and 1 with size 0 fill
// the parent). Its pivot (0..1 of its own size) sits at the matching point of the anchor box
// moved by the object's transform position; the transform's scale scales it about the pivot.
// These are 2D values kept in vec3 (z unused) so scene files write them like positions.
// A UI object without a UiRect fills its parent.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace gh {

class UiRect : public Component {
    GH_COMPONENT(UiRect)
public:
    glm::vec3 anchorMin{0.5f, 0.5f, 0.0f};
    glm::vec3 anchorMax{0.5f, 0.5f, 0.0f};
    glm::vec3 pivot{0.5f, 0.5f, 0.0f};
    glm::vec3 size{100.0f, 100.0f, 0.0f};

    void reflect(Reflect& r) override {
        r.field("anchorMin", anchorMin);
        r.field("anchorMax", anchorMax);
        r.field("pivot", pivot);
        r.field("size", size);
    }
};

}  // namespace gh
