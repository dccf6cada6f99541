#pragma once
// Makes the physics components known to scene files and scripts.
namespace gh {

class ComponentRegistry;

void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace gh
