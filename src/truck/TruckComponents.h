#pragma once
// Registers the truck's and the cameras' components for scene files.

namespace gh {
class ComponentRegistry;
}

void registerTruckComponents(gh::ComponentRegistry& registry);
