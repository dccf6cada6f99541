/*
 * Adds the zombie component types to a registry, one line per type, so a new component needs both
 * an include and an add here. Enemy, the base of RunnerZombie and ZombieMovement, has no entry of
 * its own.
 */
#include "zombies/ZombieComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "zombies/EnemyZombie.h"
#include "zombies/PowerUpCollision.h"
#include "zombies/PowerUpZombie.h"
#include "zombies/PushedBody.h"
#include "zombies/RunnerZombie.h"
#include "zombies/ZombieInstantiator.h"
#include "zombies/ZombieMovement.h"
#include "zombies/colliderScript.h"
#include "zombies/movePlayer.h"

void registerZombieComponents(gh::ComponentRegistry& registry) {
    registry.add<ZombieMovement>();
    registry.add<EnemyZombie>();
    registry.add<RunnerZombie>();
    registry.add<PowerUpZombie>();
    registry.add<colliderScript>();
    registry.add<PowerUpCollision>();
    registry.add<PushedBody>();
    registry.add<ZombieInstantiator>();
    registry.add<movePlayer>();
}
