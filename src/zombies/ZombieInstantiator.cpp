/*
 * Runs a sequence that spawns one zombie per period while zombieCount is below the limit. The
 * count is a scene field and nothing here lowers it, so a scene that starts it at 4 gets six
 * zombies from this spawner.
 */
#include "zombies/ZombieInstantiator.h"

#include "platform/core/Engine.h"

namespace {
constexpr int MostZombies = 10;
constexpr int OffsetFrom = -30;  // whole metres along x, this one included
constexpr int OffsetTo = 30;     // and this one not
constexpr float Period = 1.0f;
}  // namespace

void ZombieInstantiator::reflect(gh::Reflect& r) {
    r.field("Zombies", Zombies);
    r.field("zombieCount", zombieCount);
}

void ZombieInstantiator::start() { startSequence(ZombieInstantiate()); }

gh::Sequence ZombieInstantiator::ZombieInstantiate() {
    // An empty list would leave spawnOne no template to index.
    if (Zombies.empty()) co_return;
    while (true) {
        if (zombieCount < MostZombies) spawnOne();
        co_await gh::wait(Period);
    }
}

void ZombieInstantiator::spawnOne() {
    zombieCount += 1;
    gh::Random& random = engine().random();
    // The template is drawn before the offset.
    const gh::PrefabRef& prefab = Zombies[size_t(random.range(0, int(Zombies.size())))];
    const float offset = float(random.range(OffsetFrom, OffsetTo));
    const glm::vec3 at = transform().position() + glm::vec3(offset, 0.0f, 0.0f);
    engine().instantiate(prefab.name, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
