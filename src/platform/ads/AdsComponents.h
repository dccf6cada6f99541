#pragma once
// Registers the ads components for scene files.

namespace gh {

class ComponentRegistry;

void registerAdsComponents(ComponentRegistry& registry);

}  // namespace gh
