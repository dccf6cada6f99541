#pragma once
// The root of a tree of UI elements drawn over the 3D scene; higher sort orders draw on top.
//
// The canvas lays its elements out in a 1280x720 reference frame scaled to the screen. The
// scale blends matching the width (0) and the height (1) geometrically; the default 1 keeps
// layouts the same height on every screen at or above 16:9 and gives wider screens more room
// at the sides. A narrower screen always scales by width, so the reference width fits and
// anchored elements keep to their corners with the spare height between them.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace gh {

class Canvas : public Component {
    GH_COMPONENT(Canvas)
public:
    static constexpr glm::vec2 ReferenceSize{1280.0f, 720.0f};

    int sortOrder = 0;
    float matchWidthOrHeight = 1.0f;

    // Screen pixels per reference unit on a screen of the given size.
    float scaleFor(glm::vec2 screen) const;

    void onEnable() override;
    void onDisable() override;

    void reflect(Reflect& r) override {
        r.field("sortOrder", sortOrder);
        r.field("matchWidthOrHeight", matchWidthOrHeight);
    }
};

}  // namespace gh
