/*
 * Looks up camera and truck once; if either is missing, nothing is handed over.
 */
#include "truck/FollowSelectedTruck.h"

#include "platform/vehicle/FollowCamera.h"
#include "truck/SelectedTruck.h"

void FollowSelectedTruck::start() {
    auto* camera = getComponent<gh::FollowCamera>();
    gh::GameObject* truck = SelectedTruck::find(engine());
    if (camera && truck) camera->follow(*truck);
}
