/*
 * Fills Pz from the parent object at start; with no parent, Pz keeps its scene value.
 */
#include "zombies/PowerUpCollision.h"

#include "platform/core/Reflect.h"
#include "zombies/PowerUpZombie.h"

void PowerUpCollision::reflect(gh::Reflect& r) {
    r.field("parent", parent);
    r.field("Pz", Pz);
}

void PowerUpCollision::start() {
    if (parent) Pz = parent->getComponent<PowerUpZombie>();
}
