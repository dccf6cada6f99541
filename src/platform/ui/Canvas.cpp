#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Ui.h"

namespace gh {

float Canvas::scaleFor(glm::vec2 screen) const {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 1.0f;
    const float byWidth = std::log2(screen.x / ReferenceSize.x);
    const float byHeight = std::log2(screen.y / ReferenceSize.y);
    // Never so large that the reference width overflows: a screen narrower than 16:9 scales
    // by its width, so nothing laid out for 1280x720 runs off the sides or into its neighbour.
    return std::exp2(std::min(byWidth + (byHeight - byWidth) * match, byWidth));
}

void Canvas::onEnable() {
    if (Ui* ui = engine().findService<Ui>()) ui->addCanvas(*this);
}

void Canvas::onDisable() {
    if (Ui* ui = engine().findService<Ui>()) ui->removeCanvas(*this);
}

}  // namespace gh
