/*
 * Lists the light's fields for reflection and gives the renderer a usable light and sun direction
 * even when the scene sets none.
 */
#include "platform/render/SceneLighting.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"

namespace gh {

void SceneLighting::reflect(Reflect& r) {
    r.field("sunDirection", sunDirection);
    r.field("sunColour", sunColour);
    r.field("ambientColour", ambientColour);
    r.field("skyColour", skyColour);
    r.field("fogColour", fogColour);
    r.field("fogStart", fogStart);
    r.field("fogEnd", fogEnd);
}

glm::vec3 SceneLighting::sunRay() const {
    // A zero vector has no direction, and normalising it would divide by zero.
    return glm::length(sunDirection) > 0.0f ? glm::normalize(sunDirection) : glm::vec3(0.0f, -1.0f, 0.0f);
}

const SceneLighting& SceneLighting::of(const Engine& engine) {
    // Static, so the returned reference outlives the call.
    static const SceneLighting defaults;
    const SceneLighting* found = engine.findComponent<SceneLighting>();
    return found ? *found : defaults;
}

}  // namespace gh
