#pragma once
// Registers the level's components for scene files.

namespace gh {
class ComponentRegistry;
}

void registerLevelComponents(gh::ComponentRegistry& registry);
