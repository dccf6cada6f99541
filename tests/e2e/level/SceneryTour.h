#pragma once
// A scripted drive through the level's scenery, with the controls a player uses: past every prop
// and then backing into it, up to every wall and then away from it and back, and over every ramp,
// the nearest stop next. What the camera makes of it is the test's business.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "autopilot/AutopilotSettings.h"
#include "autopilot/RoutePlanner.h"
#include "autopilot/Steering.h"

namespace gh {
class Engine;
}

namespace gh::test {

class SceneryTour {
public:
    // A box that blocks the truck and the zombies' ways: a prop, a wall or a ramp.
    struct Obstacle {
        std::string name;
        glm::vec3 centre, size, forward, right;
    };
    static std::vector<Obstacle> obstaclesOf(Engine& engine);

    // Plans the stops from the level as it stands.
    explicit SceneryTour(Engine& engine);
    // Holds the controls for the coming frame; false once every stop is behind it.
    bool drive(float dt);
    size_t stops() const { return stops_.size(); }
    size_t visited() const { return next_; }

private:
    struct Leg {
        glm::vec3 goal;
        bool straight = false;      // no route round the obstacles: over a ramp, away from a wall
        float reverseSeconds = 0;   // backing up this long instead
    };
    using Stop = std::vector<Leg>;
    void addProp(const glm::vec3& centre, float half);
    void addWall(const glm::vec3& centre, const glm::vec3& inward);
    void addRamp(const glm::vec3& centre, const glm::vec3& up);
    // Brings the stop nearest the truck next; a prop's legs are aimed past it from where it is.
    void begin(const glm::vec3& truck);
    void nextLeg();

    Engine& engine_;
    AutopilotSettings settings_;
    RoutePlanner planner_;
    Steering steering_{settings_};
    std::vector<Stop> stops_;
    std::vector<float> propHalves_;  // for props, how far from the centre their sides are (0: not a prop)
    size_t next_ = 0, leg_ = 0;
    float onLeg_ = 0;
    bool begun_ = false;
};

}  // namespace gh::test
