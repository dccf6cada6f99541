#pragma once
// The kinds of zombie, as scene files write them (the number) and the truck's rules tell them apart.
#include <cstdint>

enum class ZombieType : int32_t {
    NitroPZ = 0,
    HealthPZ = 1,
    TimePZ = 2,
    ShieldPZ = 3,
    DiffusePZ = 4,
    NormalEnenmy = 5,
    BlasterZ = 6,
    DeformZ = 7,
    RunnerZ = 8,
    FireZ = 9,
};
