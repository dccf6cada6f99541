#pragma once
// Finds the truck the level plays: entry "SelectedCar" - 1 of the level controller's cars.
#include "platform/core/GameObject.h"

struct SelectedTruck {
    // Null when there is no level controller, or the saved number names no truck.
    static gh::GameObject* find(gh::Engine& engine);
};
