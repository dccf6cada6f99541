/*
 * Turns the saved truck choice into an object of the current level: the stored number counts from
 * 1, so 3 picks cars[2] and 0 gives null.
 */
#include "truck/SelectedTruck.h"

#include "common/PrefKeys.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

gh::GameObject* SelectedTruck::find(gh::Engine& engine) {
    const GameManager* gm = GameManager::instance;
    if (!gm) return nullptr;
    const int index = engine.prefs().getInt(PrefKeys::SelectedCar) - 1;
    if (index < 0 || index >= int(gm->cars.size())) return nullptr;
    return gm->cars[size_t(index)].get();
}
