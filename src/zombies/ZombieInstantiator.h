#pragma once
// Fills a target-free level: one zombie from a random template every second, ten in all, on a
// line through the spawner along x.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class ZombieInstantiator : public gh::Component {
    GH_COMPONENT(ZombieInstantiator)
public:
    std::vector<gh::PrefabRef> Zombies;
    int zombieCount = 0;

    void reflect(gh::Reflect& r) override;
    void start() override;
    gh::Sequence ZombieInstantiate();

private:
    void spawnOne();
};
