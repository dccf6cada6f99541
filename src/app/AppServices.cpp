#include "app/AppServices.h"

#include "frontend/FrontendComponents.h"
#include "platform/core/Engine.h"
#include "platform/prefs/SqlitePrefs.h"

namespace gh {

// Each area installs its service and registers its components here, headless and windowed.
bool installServices(Engine& engine, const AppOptions& options) {
    ComponentRegistry& registry = engine.registry();
    registerFrontendComponents(registry);
    engine.install(ServiceSlot::Prefs, SqlitePrefs::openInDataFolder(options.dataDir, engine.log()));
    return true;
}

}  // namespace gh
