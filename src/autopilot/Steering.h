#pragma once
// Turns a route into driving controls: steers at the next corner far enough ahead, charges
// the last stretch (with the nitro on a long straight one) round the small obstacles, slows
// for sharp turns (more so near the target), runs on to get room from a target too near to
// turn onto and after a hit, waits for a walker lying down, and reverses out when pushing gets
// nowhere. While zombies show their attack (they hurt a truck slower than 5 km/h) it keeps
// rolling instead: it circles rather than waits, and gets out of a stall at once.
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
    float clearAhead = 1e9f;  // m before the nose meets a wall or a prop
    int attackers = 0;        // zombies showing their attack on it
};

class Steering {
public:
    explicit Steering(const AutopilotSettings& settings) : settings_(settings) {}

    // One frame of `dt` seconds along `route` (its last corner is the target), passing beside
    // the small obstacles at `props`.
    DrivingControls drive(const TruckView& truck, const std::vector<glm::vec3>& route,
                          const std::vector<glm::vec3>& props, float dt);
    // The truck hit its target: straight on through it, keeping its speed while the target
    // lies down and the next one is chosen.
    void hitTarget();
    // The target rides on the bumper instead of being hit: swerve off it, to come round again.
    void shakeOff(const TruckView& truck, const glm::vec3& target);
    // A zombie attacks the slow truck from `from`: drive away from it at once.
    void getAway(const TruckView& truck, const glm::vec3& from);
    // The target lies down for a while: a run-up's length from it, facing it, so the charge
    // starts the moment it is up; under attack, circling it at that distance instead.
    DrivingControls waitFor(const TruckView& truck, const glm::vec3& target, float dt);
    // Zombies show their attack: a slow truck is hurt, so it keeps moving.
    void underAttack(bool attacked) { underAttack_ = attacked; }
    // Nothing to drive at: let go, and forget being stuck.
    void idle();
    // Going nowhere for seconds, however it was driven: a long reverse, each time turning the
    // other way, so a spot the short one kept coming back to is left behind.
    void breakOut();
    bool reversing() const { return reverse_ > 0.0f; }

    // The heading error, in radians, of a point seen from the truck: positive to its right.
    static float headingError(const TruckView& truck, const glm::vec3& point);

private:
    glm::vec3 aimPoint(const TruckView& truck, const std::vector<glm::vec3>& route) const;
    // `aim`, or a point beside the nearest prop standing between the truck and it.
    glm::vec3 dodge(const TruckView& truck, const glm::vec3& aim, const std::vector<glm::vec3>& props) const;
    // Holds a reverse or a run on already begun; false when there is none.
    bool carryOn(DrivingControls& c, const TruckView& truck, float dt);
    DrivingControls circle(const TruckView& truck, const glm::vec3& target, float dt);
    void watchProgress(const DrivingControls& c, const TruckView& truck, float dt);

    const AutopilotSettings& settings_;
    float runPast_ = 0.0f;
    float runPastSteer_ = 0.0f;
    float pushing_ = 0.0f;  // seconds of throttle with no speed to show for it
    float reverse_ = 0.0f;
    float reverseSteer_ = 0.0f;
    bool underAttack_ = false;
    float breakOutSteer_ = 1.0f;
};

}  // namespace gh
