#pragma once
// Registers the front end's components for scene files.

namespace gh {
class ComponentRegistry;
}

void registerFrontendComponents(gh::ComponentRegistry& registry);
