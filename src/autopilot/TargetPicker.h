#pragma once
// What to drive at next, from what a player sees: standing zombies that a hit can hurt (the
// dangerous kinds only while the diffuse power is on), the power-up carriers, and the diffuse
// carrier first whenever a dangerous zombie is left and the power is off; a walker lying down
// only when nothing else stands, to be hit again as it gets up.
#include <glm/vec3.hpp>

#include "autopilot/AutopilotSettings.h"
#include "platform/core/Ref.h"

class Enemy;

namespace gh {

class Engine;

class TargetPicker {
public:
    explicit TargetPicker(const AutopilotSettings& settings) : settings_(settings) {}
    // The best target seen from `truck`, or null when the level shows none.
    Enemy* pick(Engine& engine, const glm::vec3& truck) const;

    // Can the truck's hit hurt it now, or collect it?
    static bool worthHitting(const Enemy& e, bool diffuseOn);
    // A walker knocked down by a hit: no hit lands until it is up, so the truck waits near it.
    static bool lyingDown(const Enemy& e);
    static bool isDangerous(const Enemy& e);
    static bool isCarrier(const Enemy& e);

private:
    const AutopilotSettings& settings_;
};

}  // namespace gh
