#include "platform/render/SkyTouch.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/render/SceneLighting.h"

namespace gh {

SkyTouch SkyTouch::of(const SceneLighting& light) {
    const glm::vec3 sky{light.skyColour};
    const float brightness = glm::dot(sky, glm::vec3(0.3f, 0.59f, 0.11f));
    SkyTouch touch;
    // Full stars below a fifth of white, none above two fifths.
    touch.stars = std::clamp((0.4f - brightness) / 0.2f, 0.0f, 1.0f);
    // A sky a fifth redder than it is blue hazes; twice that hazes fully.
    touch.haze = std::clamp((sky.r - sky.b - 0.2f) / 0.2f, 0.0f, 1.0f);
    touch.clouds = (1.0f - touch.stars) * (1.0f - touch.haze);
    return touch;
}

}  // namespace gh
