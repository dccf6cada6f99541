/*
 * Adds the vehicle and its follow camera to the component registry that the caller passes in.
 */
#include "platform/vehicle/VehicleComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/Vehicle.h"

namespace gh {

void registerVehicleComponents(ComponentRegistry& registry) {
    registry.add<Vehicle>();
    registry.add<FollowCamera>();
}

}  // namespace gh
