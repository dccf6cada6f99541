/*
 * Adds the components for sound, ads, button effects, privacy pages and panel animation to the
 * registry given by the caller. A new service component needs its own line here before scene files
 * can use it.
 */
#include "services/ServicesComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "services/AdButtons.h"
#include "services/AdManager.h"
#include "services/ButtonPressEffect.h"
#include "services/SoundManager.h"
#include "services/Trackstweener.h"
#include "services/menuadcall.h"
#include "services/muteScript.h"
#include "services/privacySystem.h"

void registerServicesComponents(gh::ComponentRegistry& registry) {
    registry.add<SoundManager>();
    registry.add<muteScript>();
    registry.add<ButtonPressEffect>();
    registry.add<AdManager>();
    registry.add<AdButtons>();
    registry.add<privacySystem>();
    registry.add<menuadcall>();
    registry.add<Trackstweener>();
}
