#pragma once
// Registers the zombies' components for scene files.

namespace gh {
class ComponentRegistry;
}

void registerZombieComponents(gh::ComponentRegistry& registry);
