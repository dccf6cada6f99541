#include "autopilot/StallWatch.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace gh {

bool StallWatch::stalled(const glm::vec3& position, bool resting, float dt) {
    const bool away = watching_ && glm::length(glm::vec2(position.x - from_.x, position.z - from_.z)) >= settings_.stallMetres;
    if (resting || !watching_ || away) {
        watching_ = !resting;
        from_ = position;
        seconds_ = 0.0f;
        return false;
    }
    seconds_ += dt;
    if (seconds_ < settings_.stallSeconds) return false;
    from_ = position;
    seconds_ = 0.0f;
    return true;
}

}  // namespace gh
