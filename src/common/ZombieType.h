#pragma once
// The kinds of zombie, as scene files write them (the number) and the truck's rules tell them apart.
#include <cstdint>

enum class ZombieType : int32_t {
    NitroPZ = 0,
    HealthPZ = 1,
    TimePZ = 2,
    ShieldPZ = 3,
    DiffusePZ = 4,
    NormalEnenmy = 5,  // sic: the game's own name for a walker
    BlasterZ = 6,
    DeformZ = 7,
    RunnerZ = 8,
    FireZ = 9,
};

// The five kinds that carry a power-up for the truck to collect.
constexpr bool carriesPowerUp(ZombieType t) {
    switch (t) {
        case ZombieType::NitroPZ:
        case ZombieType::HealthPZ:
        case ZombieType::TimePZ:
        case ZombieType::ShieldPZ:
        case ZombieType::DiffusePZ: return true;
        default: return false;
    }
}

// The kinds only the diffuse power opens to the truck's hits.
constexpr bool isDangerousKind(ZombieType t) {
    return t == ZombieType::BlasterZ || t == ZombieType::DeformZ || t == ZombieType::FireZ;
}
