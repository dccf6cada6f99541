#include "app/AppServices.h"

#include "frontend/FrontendComponents.h"
#include "platform/core/Engine.h"

namespace gh {

// Each area installs its service and registers its components here, headless and windowed.
bool installServices(Engine& engine, const AppOptions& options) {
    ComponentRegistry& registry = engine.registry();
    registerFrontendComponents(registry);
    return true;
}

}  // namespace gh
