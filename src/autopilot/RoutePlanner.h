#pragma once
// The truck's routes: a navmesh cut from the level's walkable ground for the truck's own size
// (wider than a zombie's), and the corners of the way from the truck to a goal on it.
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace gh {

class Engine;
class NavMesh;

class RoutePlanner {
public:
    RoutePlanner();
    ~RoutePlanner();
    // Cuts the mesh from the scene's navmesh surfaces; false (and routes go straight) without any.
    bool build(Engine& engine, float truckRadius, float propMetres);
    // Corners from `from` to `to`; a straight line when there is no mesh or no way.
    const std::vector<glm::vec3>& route(const glm::vec3& from, const glm::vec3& to);
    // The length of that route.
    float metres(const glm::vec3& from, const glm::vec3& to);
    // Where the small obstacles stand (barrels, graves, rocks): the truck rides up on them and
    // sticks, so the straight last stretch to a target steers round them.
    const std::vector<glm::vec3>& props() const { return props_; }

private:
    std::unique_ptr<NavMesh> mesh_;
    std::vector<glm::vec3> corners_;
    std::vector<glm::vec3> props_;
};

}  // namespace gh
