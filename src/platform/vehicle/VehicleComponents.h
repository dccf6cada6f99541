#pragma once
// Makes the vehicle package's components known to scene files and scripts.
namespace gh {

class ComponentRegistry;

void registerVehicleComponents(ComponentRegistry& registry);

}  // namespace gh
