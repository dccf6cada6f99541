#pragma once
// Turns a route into driving controls: steers at the next corner far enough ahead, charges
// the last stretch, slows for sharp turns (more so near the target), runs on to get room from
// a target too near to turn onto, backs off after a hit to charge again, and reverses out
// when pushing gets nowhere.
#include <glm/vec3.hpp>
#include <vector>

#include "autopilot/AutopilotSettings.h"
#include "platform/input/DrivingControls.h"

namespace gh {

// The truck as the driver sees it.
struct TruckView {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, -1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    float speedKmh = 0.0f;
};

class Steering {
public:
    explicit Steering(const AutopilotSettings& settings) : settings_(settings) {}

    // One frame of `dt` seconds along `route` (its last corner is the target).
    DrivingControls drive(const TruckView& truck, const std::vector<glm::vec3>& route, float dt);
    // The truck hit its target: back off straight until there is room for a run-up, so the
    // next hit is a new one at speed instead of a zombie pushed along on the bumper, and no
    // attacker gets a parked truck.
    void hitTarget();
    // The target lies down for a while: keep a run-up's length from it, facing it, so the
    // charge starts the moment it is up.
    DrivingControls waitFor(const TruckView& truck, const glm::vec3& target, float dt);
    // Nothing to drive at: let go, and forget being stuck.
    void idle();
    bool reversing() const { return reverse_ > 0.0f; }

    // The heading error, in radians, of a point seen from the truck: positive to its right.
    static float headingError(const TruckView& truck, const glm::vec3& point);

private:
    glm::vec3 aimPoint(const TruckView& truck, const std::vector<glm::vec3>& route) const;
    void watchProgress(const DrivingControls& c, const TruckView& truck, float dt);

    const AutopilotSettings& settings_;
    float runPast_ = 0.0f;
    float pushing_ = 0.0f;  // seconds of throttle with no speed to show for it
    float reverse_ = 0.0f;
    float reverseSteer_ = 0.0f;
    bool backingOff_ = false;  // the reverse is a back-off from a hit, not a way out
};

}  // namespace gh
