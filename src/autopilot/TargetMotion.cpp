#include "autopilot/TargetMotion.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace gh {

void TargetMotion::see(const Object& target, const glm::vec3& at, float dt) {
    if (target.life() != target_ || dt <= 0.0f) {
        target_ = target.life();
        at_ = at;
        velocity_ = glm::vec3(0.0f);
        return;
    }
    glm::vec3 step = (at - at_) / dt;
    step.y = 0.0f;
    at_ = at;
    // A jump faster than anything runs (put back on its feet elsewhere) is no motion.
    if (glm::length(step) > settings_.fastestMetresPerSecond) step = velocity_;
    velocity_ += (step - velocity_) * std::min(1.0f, dt / settings_.motionSeconds);
}

glm::vec3 TargetMotion::meet(const glm::vec3& from) const {
    const float seconds = std::min(glm::distance(from, at_) / settings_.cruiseMetresPerSecond, settings_.leadSeconds);
    return at_ + velocity_ * seconds;
}

}  // namespace gh
