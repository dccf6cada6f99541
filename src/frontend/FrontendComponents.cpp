/*
 * Adds the front end's component classes to the registry it is given, one call for each class, and
 * keeps no state of its own.
 */
#include "frontend/FrontendComponents.h"

#include "frontend/CarSelection.h"
#include "frontend/ControlsPage.h"
#include "frontend/FrameRateButton.h"
#include "frontend/KeepAcrossScenes.h"
#include "frontend/Loading.h"
#include "frontend/Menu.h"
#include "frontend/NoticeLine.h"
#include "frontend/QualityButton.h"
#include "frontend/RefusalCue.h"
#include "frontend/WatchToUnlockWeapon.h"
#include "frontend/XMLMenu.h"
#include "frontend/levelselection.h"
#include "platform/core/ComponentRegistry.h"

// CyclingButton has no line here because it is abstract; the concrete buttons built on it are
// added instead. A new component of this kind needs both its include and its add() call.
void registerFrontendComponents(gh::ComponentRegistry& registry) {
    registry.add<XMLMenu>();
    registry.add<Loading>();
    registry.add<Menu>();
    registry.add<ControlsPage>();
    registry.add<FrameRateButton>();
    registry.add<QualityButton>();
    registry.add<KeepAcrossScenes>();
    registry.add<WatchToUnlockWeapon>();
    registry.add<CarSelection>();
    registry.add<levelselection>();
    registry.add<RefusalCue>();
    registry.add<NoticeLine>();
}
