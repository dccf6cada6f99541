#pragma once
// Registers the render components with the component registry, so scene files can use them.
namespace gh {

class ComponentRegistry;

void registerRenderComponents(ComponentRegistry& registry);

}  // namespace gh
