#pragma once
// What a zombie throws when it is hit or dies, by kind: blood for the walking dead, acid for a
// blaster, embers for a fire zombie, goo for a deform zombie.
#include <glm/vec4.hpp>

#include "common/ZombieType.h"

struct ZombieSplash {
    static constexpr float BodyHeight = 1.1f;  // the splash bursts here above the zombie's feet

    static glm::vec4 colourOf(ZombieType kind);
};
