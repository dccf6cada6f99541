/*
 * Times how long the truck stays near an anchor point, on two clocks that both restart when it
 * gets away or a stall is reported.
 */
#include "autopilot/StallWatch.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace gh {

bool StallWatch::stalled(const glm::vec3& position, bool resting, float dt) {
    // Height is left out, so bouncing on the spot is not getting away.
    const bool away = glm::length(glm::vec2(position.x - from_.x, position.z - from_.z)) >= settings_.stallMetres;
    if (!watching_ || away) {
        watching_ = true;
        from_ = position;
        seconds_ = 0.0f;
        stayed_ = 0.0f;
        return false;
    }
    stayed_ += dt;
    // Standing on purpose starts the drive's clock again, not the stay's.
    seconds_ = resting ? 0.0f : seconds_ + dt;
    if (seconds_ < settings_.stallSeconds && stayed_ < settings_.stayedSeconds) return false;
    from_ = position;
    seconds_ = 0.0f;
    stayed_ = 0.0f;
    return true;
}

}  // namespace gh
