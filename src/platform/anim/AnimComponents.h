#pragma once
// Makes the animation components known to scene files and scripts.

namespace gh {

class ComponentRegistry;

void registerAnimComponents(ComponentRegistry& registry);

}  // namespace gh
