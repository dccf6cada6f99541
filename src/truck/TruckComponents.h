#pragma once
// Registers the truck's components for scene files.

namespace gh {
class ComponentRegistry;
}

void registerTruckComponents(gh::ComponentRegistry& registry);
