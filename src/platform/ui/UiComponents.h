#pragma once
// Registers the UI components for scene files.
namespace gh {

class ComponentRegistry;

void registerUiComponents(ComponentRegistry& registry);

}  // namespace gh
