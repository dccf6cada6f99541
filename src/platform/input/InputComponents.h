#pragma once
// Registers the input area's components for scene files.
namespace gh {

class ComponentRegistry;

void registerInputComponents(ComponentRegistry& registry);

}  // namespace gh
