#pragma once
// A picture (a sprite by name, tinted) that can show only part of itself, for bars.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UnitFloat.h"

namespace gh {

// How fillAmount shows: a bar that grows along x or y from the fill origin, or a pie.
enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial = 2 };

// The part of the picture a linear fill shows: where it goes and which part of the sprite.
struct ImageFill {
    ScreenRect rect;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
};

class Image : public Component {
    GH_COMPONENT(Image)
public:
    std::string sprite;  // empty: a plain rectangle of the colour
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    UnitFloat fillAmount{1.0f};
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: where the pie starts,
    // 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial only
    // Takes pointer presses, so a panel's backdrop stops clicks reaching what lies under it.
    bool raycastTarget = true;

    // The shown part of a horizontal or vertical fill over the element's rectangle; a
    // radial fill shows the whole rectangle (the renderer cuts the pie).
    ImageFill linearFill(const ScreenRect& rect) const;
    // The pie's starting angle in degrees, counter-clockwise from the right (+x).
    float radialStartDegrees() const;

    void reflect(Reflect& r) override {
        r.field("sprite", sprite);
        r.field("color", color);
        r.field("fillAmount", fillAmount.raw);
        r.field("fillMethod", fillMethod);
        r.field("fillOrigin", fillOrigin);
        r.field("fillClockwise", fillClockwise);
        r.field("raycastTarget", raycastTarget);
    }
};

}  // namespace gh
