#pragma once
// Registers the services' components for scene files.

namespace gh {
class ComponentRegistry;
}

void registerServicesComponents(gh::ComponentRegistry& registry);
