#include "frontend/FrontendComponents.h"

#include "frontend/XMLMenu.h"
#include "platform/core/ComponentRegistry.h"

void registerFrontendComponents(gh::ComponentRegistry& registry) { registry.add<XMLMenu>(); }
