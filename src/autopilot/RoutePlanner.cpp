#include "autopilot/RoutePlanner.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Engine.h"
#include "platform/nav/NavBuildInput.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/Navigation.h"

namespace gh {

namespace {

// Ends are taken to the mesh within this box: the truck's body sits above the ground, and a
// target may stand just off the cut mesh, against a wall.
const glm::vec3 Snap{8.0f, 4.0f, 8.0f};

}  // namespace

RoutePlanner::RoutePlanner() = default;
RoutePlanner::~RoutePlanner() = default;

bool RoutePlanner::build(Engine& engine, float truckRadius, float propMetres) {
    NavSettings settings;
    settings.agentRadius = truckRadius;
    std::string error;
    const NavBuildInput input = Navigation::gatherInput(engine);
    props_.clear();
    for (const glm::mat4& box : input.obstacles())
        if (glm::length(glm::vec3(box[0])) < propMetres && glm::length(glm::vec3(box[2])) < propMetres)
            props_.push_back(glm::vec3(box[3]));
    const Navigation* nav = engine.findService<Navigation>();
    mesh_ = nav ? nav->meshFor(input, settings, error) : NavMesh::build(input, settings, error);
    return mesh_ != nullptr;
}

const std::vector<glm::vec3>& RoutePlanner::route(const glm::vec3& from, const glm::vec3& to) {
    if (!mesh_ || !mesh_->findPath(from, to, Snap, corners_)) corners_ = {from, to};
    // The route ends where the target is, not at the mesh point nearest it.
    corners_.back() = to;
    return corners_;
}

float RoutePlanner::metres(const glm::vec3& from, const glm::vec3& to) {
    float sum = 0.0f;
    glm::vec3 at = from;
    for (const glm::vec3& corner : route(from, to)) sum += glm::distance(at, corner), at = corner;
    return sum;
}

}  // namespace gh
