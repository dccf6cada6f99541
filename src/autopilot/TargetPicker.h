#pragma once
// What to drive at next, from what a player sees: standing zombies that a hit can hurt (the
// dangerous kinds only while the diffuse power is on, and a deform zombie only when one hit
// kills it, since each hit uses the power up), the power-up carriers, and the diffuse carrier
// first whenever such a dangerous zombie is left and the power is off. Targets are weighed by
// the time to get there: distance, the turn the heading asks for, and a walker lying down
// counts the wait until it is up again. The target it already drives at is kept unless another
// is clearly sooner, so it does not swing between two; the few nearest are weighed by the length
// of the way there, not the straight line, when it is given the way's length.
#include <functional>
#include <glm/vec3.hpp>

#include "autopilot/AutopilotSettings.h"
#include "autopilot/Steering.h"

class Enemy;

namespace gh {

class Engine;

class TargetPicker {
public:
    // The metres the truck drives to a point.
    using Way = std::function<float(const glm::vec3& to)>;

    explicit TargetPicker(const AutopilotSettings& settings) : settings_(settings) {}
    // The best target seen from `truck` other than `avoid`, or null when the level shows none;
    // `current` is the one it drives at now, `way` the length of the way to a point.
    Enemy* pick(Engine& engine, const TruckView& truck, const Enemy* avoid = nullptr, const Enemy* current = nullptr,
                const Way& way = {}) const;

    // Can the truck's hit hurt it now, or collect it?
    static bool worthHitting(const Enemy& e, bool diffuseOn, float damage);
    // A walker knocked down by a hit: no hit lands until it is up.
    static bool lyingDown(const Enemy& e);
    static bool isDangerous(const Enemy& e);
    static bool isCarrier(const Enemy& e);
    // A dangerous zombie the truck must keep clear of: its hit cannot hurt it now.
    static bool isHazard(const Enemy& e, bool diffuseOn, float damage);
    // The health one hit of the truck the player drives takes.
    static float hitDamage(Engine& engine);
    // Not dead, not gone.
    static bool present(const Enemy& e);

private:
    // A carrier whose power would change something now: health when hurt, time against a
    // countdown that fails the level, the diffuse power when a dangerous zombie waits for it.
    bool useful(const Enemy& carrier, bool diffuseNeeded) const;
    float seconds(const Enemy& e, const TruckView& truck, float damage, float metres) const;
    // A health carrier's weight: first the lower the truck's health, and first of all when low or
    // ringed by attackers, to get out of the ring to it.
    float healthWeight(const TruckView& truck) const;

    const AutopilotSettings& settings_;
};

}  // namespace gh
