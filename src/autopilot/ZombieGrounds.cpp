/*
 * Puts route points and enabled spawners through one shared test that keeps the closest position
 * beyond a minimum distance.
 */
#include "autopilot/ZombieGrounds.h"

#include <glm/geometric.hpp>
#include <limits>

#include "platform/core/Engine.h"
#include "zombies/ZombieInstantiator.h"

namespace gh {

namespace {

constexpr const char* RouteTag = "Route";

}  // namespace

std::optional<glm::vec3> ZombieGrounds::nearest(Engine& engine, const glm::vec3& from, float beyond) {
    std::optional<glm::vec3> best;
    float bestMetres = std::numeric_limits<float>::max();
    const auto consider = [&](const glm::vec3& at) {
        const float metres = glm::distance(from, at);
        // With `beyond` at 10, points 6, 14 and 20 m away give the one at 14; on a tie the first
        // found stays.
        if (metres > beyond && metres < bestMetres) best = at, bestMetres = metres;
    };
    // Only the children count as points, not the tagged object's own position.
    for (GameObject* route : engine.findAllWithTag(RouteTag))
        for (Transform* point : route->transform().children()) consider(point->position());
    for (ZombieInstantiator* spawner : engine.liveComponentsOf<ZombieInstantiator>())
        if (spawner->isActiveAndEnabled())
            consider(spawner->transform().position());
    return best;
}

}  // namespace gh
