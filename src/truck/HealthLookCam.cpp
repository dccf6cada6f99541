/*
 * Finds the camera by name once in start, then faces its current position on each update, or stays
 * put while the reference is empty.
 */
#include "truck/HealthLookCam.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/vehicle/FollowCamera.h"

void HealthLookCam::reflect(gh::Reflect& r) { r.field("cam", cam); }

void HealthLookCam::start() { cam = gh::Ref<gh::GameObject>(engine().find(gh::FollowCamera::MainCameraName)); }

void HealthLookCam::update() {
    if (cam) transform().lookAt(cam->transform().position());
}
