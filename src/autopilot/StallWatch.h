#pragma once
// Notices the truck going nowhere while it means to drive, whatever the controls do: the short
// reverse of a stuck push can bring it back to the same wall again and again.
#include <glm/vec3.hpp>

#include "autopilot/AutopilotSettings.h"

namespace gh {

class StallWatch {
public:
    explicit StallWatch(const AutopilotSettings& settings) : settings_(settings) {}
    // One frame of `dt` seconds with the truck at `position`; `resting` while it stands on
    // purpose (waiting for a walker to get up). True once each time it has stalled: driving
    // without getting anywhere, or staying in one place too long, waiting or not.
    bool stalled(const glm::vec3& position, bool resting, float dt);
    void reset() { watching_ = false; }

private:
    const AutopilotSettings& settings_;
    bool watching_ = false;
    glm::vec3 from_{0.0f};
    float seconds_ = 0.0f;  // driving, since it last stood on purpose
    float stayed_ = 0.0f;   // in all, since it came within stallMetres of from_
};

}  // namespace gh
