#pragma once
// Makes the navigation components known to scene files and scripts.

namespace gh {

class ComponentRegistry;

void registerNavComponents(ComponentRegistry& registry);

}  // namespace gh
