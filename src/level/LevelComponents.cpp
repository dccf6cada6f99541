/*
 * Adds each concrete level component to the registry. PowerBar is not listed because it serves
 * only as the base of NitroScript and ShieldScript. A new component of this folder needs its
 * include and its line here.
 */
#include "level/LevelComponents.h"

#include "level/ControlHint.h"
#include "level/FailReasonLabel.h"
#include "level/GameManager.h"
#include "level/LevelComplete.h"
#include "level/LevelFail.h"
#include "level/NitroScript.h"
#include "level/SavePointPanel.h"
#include "level/ShieldScript.h"
#include "level/fillingscript.h"
#include "platform/core/ComponentRegistry.h"

void registerLevelComponents(gh::ComponentRegistry& registry) {
    registry.add<GameManager>();
    registry.add<fillingscript>();
    registry.add<NitroScript>();
    registry.add<ShieldScript>();
    registry.add<SavePointPanel>();
    registry.add<LevelComplete>();
    registry.add<LevelFail>();
    registry.add<FailReasonLabel>();
    registry.add<ControlHint>();
}
