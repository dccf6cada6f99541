#pragma once
// An axis-aligned rectangle in UI screen space (pixels, origin bottom-left, y up).
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace gh {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges included on the low side only, so two touching buttons never both take a point.
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    ScreenRect intersect(const ScreenRect& o) const {
        ScreenRect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
};

}  // namespace gh
