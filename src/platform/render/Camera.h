#pragma once
// A camera: the enabled, active camera with the highest depth draws the frame.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace gh {

class Camera : public Component {
    GH_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    int depth = 0;

    void reflect(Reflect& r) override {
        r.field("fieldOfView", fieldOfView);
        r.field("nearPlane", nearPlane);
        r.field("farPlane", farPlane);
        r.field("depth", depth);
    }
};

}  // namespace gh
