#include "frontend/FrontendComponents.h"

#include "frontend/Loading.h"
#include "frontend/QuickPlay.h"
#include "frontend/XMLMenu.h"
#include "platform/core/ComponentRegistry.h"

void registerFrontendComponents(gh::ComponentRegistry& registry) {
    registry.add<XMLMenu>();
    registry.add<Loading>();
    registry.add<QuickPlay>();
}
