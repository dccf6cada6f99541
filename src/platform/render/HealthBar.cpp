/*
 * Exposes the bar's size and colours by name and works out the fill on demand, so no health value
 * is stored here.
 */
#include "platform/render/HealthBar.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace gh {

void HealthBar::reflect(Reflect& r) {
    r.field("width", width);
    r.field("height", height);
    r.field("fillColour", fillColour);
    r.field("lowColour", lowColour);
    r.field("backColour", backColour);
}

float HealthBar::fill() const { return std::clamp(transform().localScale().x, 0.0f, 1.0f); }

}  // namespace gh
