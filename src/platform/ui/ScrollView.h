#pragma once
// A window onto a larger content object, placed by a normalised position on each axis.
//
// Position 0 puts the content's left (bottom) edge at the view's left (bottom) edge and 1 its
// right (top) edge at the view's right (top) edge; an axis on which the content fits in the
// view does not move. The view clips its descendants, for drawing and for pointer presses.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/UnitFloat.h"

namespace gh {

class GameObject;

class ScrollView : public Component {
    GH_COMPONENT(ScrollView)
public:
    UnitFloat horizontalNormalizedPosition{0.0f};
    UnitFloat verticalNormalizedPosition{1.0f};  // the top, where lists start reading
    Ref<GameObject> content;
    // Whether dragging the pointer scrolls along each axis.
    bool horizontal = true;
    bool vertical = true;

    glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition, verticalNormalizedPosition}; }
    void setNormalizedPosition(glm::vec2 p) {
        horizontalNormalizedPosition = p.x;
        verticalNormalizedPosition = p.y;
    }

    void reflect(Reflect& r) override {
        r.field("horizontalNormalizedPosition", horizontalNormalizedPosition.raw);
        r.field("verticalNormalizedPosition", verticalNormalizedPosition.raw);
        r.field("content", content);
        r.field("horizontal", horizontal);
        r.field("vertical", vertical);
    }
};

}  // namespace gh
