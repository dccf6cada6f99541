#include "truck/TruckComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "truck/PlayerController.h"
#include "truck/VehicleController.h"

void registerTruckComponents(gh::ComponentRegistry& registry) {
    registry.add<VehicleController>();
    registry.add<PlayerController>();
}
