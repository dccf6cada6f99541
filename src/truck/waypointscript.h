#pragma once
// Scenery that flies a fixed path of waypoints (planes over a level), banking its child part
// towards the roll of the waypoint it heads for; flown once or over and over.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class waypointscript : public gh::Component {
    GH_COMPONENT(waypointscript)
public:
    static constexpr float BankSeconds = 5.0f;
    static constexpr float LookSmoothing = 6.0f;
    static constexpr float ReachDistance = 3.0f;
    static constexpr float SwayRoll = 20.0f;

    std::vector<gh::Ref<gh::GameObject>> wayPoints;
    float Patrolspeed = 0.0f;
    bool isLoop = false;
    int Maxloopcount = 0;
    float delayTime = 0.0f;
    int loopcount = 0;
    gh::Ref<gh::GameObject> Child;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void lateUpdate() override;

    void PlaneMove();
    void Finished();
    void rotateFun();
    void rotateFun1();

    int currentWaypoint() const { return CurrentWaypoint; }

private:
    // Turns Child in its own axes to the given roll, keeping its other two angles.
    void bank(float roll);
    void sway(float roll, void (waypointscript::*next)());

    int CurrentWaypoint = 0;
    std::vector<glm::vec3> route_;  // kept between passes so a new pass does not allocate
};
