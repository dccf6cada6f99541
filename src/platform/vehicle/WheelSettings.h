#pragma once
// One wheel of a vehicle: where it hangs on the chassis and what it does.
#include <glm/vec3.hpp>

#include "platform/core/Reflect.h"

namespace gh {

struct WheelSettings {
    glm::vec3 position{0.0f};  // suspension top, in the chassis object's local space
    bool steers = false;
    bool drives = true;
    bool handbrake = false;  // the handbrake locks it

    void reflect(Reflect& r) {
        r.field("position", position);
        r.field("steers", steers);
        r.field("drives", drives);
        r.field("handbrake", handbrake);
    }
};

}  // namespace gh
