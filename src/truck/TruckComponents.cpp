/*
 * Hands the truck and camera component types to the engine's registry in one call, which pulls in
 * the full definition of each class because add() is instantiated on the type itself.
 */
#include "truck/TruckComponents.h"

#include "common/VehicleController.h"
#include "platform/core/ComponentRegistry.h"
#include "truck/Allparticles.h"
#include "truck/CollisionManager.h"
#include "truck/CompleteCameraController.h"
#include "truck/EngineSound.h"
#include "truck/FollowSelectedTruck.h"
#include "truck/HealthLookCam.h"
#include "truck/PlayerController.h"
#include "truck/RotateAround.h"
#include "truck/RotateCam.h"
#include "truck/ZombiePointer.h"
#include "truck/orbitCam.h"
#include "truck/rotatearoundother.h"
#include "truck/rotatearoundplayer.h"
#include "truck/waypointscript.h"
#include "truck/wheelRotate.h"

// A component class added to the truck folder needs both its include above and a line here. The
// list also takes in types that are not on the truck itself, such as waypointscript for scenery
// and ZombiePointer for the HUD.
void registerTruckComponents(gh::ComponentRegistry& registry) {
    registry.add<VehicleController>();
    registry.add<PlayerController>();
    registry.add<Allparticles>();
    registry.add<CollisionManager>();
    registry.add<CompleteCameraController>();
    registry.add<orbitCam>();
    registry.add<rotatearoundplayer>();
    registry.add<rotatearoundother>();
    registry.add<HealthLookCam>();
    registry.add<RotateCam>();
    registry.add<RotateAround>();
    registry.add<wheelRotate>();
    registry.add<FollowSelectedTruck>();
    registry.add<waypointscript>();
    registry.add<EngineSound>();
    registry.add<ZombiePointer>();
}
