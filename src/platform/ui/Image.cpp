/*
 * Cuts an element's rectangle and its sprite coordinates by the same fraction, so a partly filled
 * bar crops the picture instead of squashing it.
 */
#include "platform/ui/Image.h"

namespace gh {

ImageFill Image::linearFill(const ScreenRect& rect) const {
    ImageFill out{rect};
    if (fillMethod == FillMethod::Radial) return out;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float f = fillAmount;
    const float span = rect.max[axis] - rect.min[axis];
    if (fillOrigin == 1) {  // grows from the right or the top
        // With x from 100 to 300 and a fill of 0.25, min moves to 250 and uvMin to 0.75.
        out.rect.min[axis] = rect.max[axis] - span * f;
        out.uvMin[axis] = 1.0f - f;
    } else {
        out.rect.max[axis] = rect.min[axis] + span * f;
        out.uvMax[axis] = f;
    }
    return out;
}

float Image::radialStartDegrees() const {
    switch (fillOrigin) {
        case 1: return 0.0f;
        case 2: return 90.0f;
        case 3: return 180.0f;
        default: return 270.0f;
    }
}

}  // namespace gh
