/*
 * Scales the turn by frame time, so a full circle takes 60 seconds.
 */
#include "truck/RotateCam.h"

#include "platform/core/Engine.h"

void RotateCam::update() {
    const float degrees = DegreesPerSecond * engine().time().deltaTime();
    transform().rotateAround(transform().position(), glm::vec3(0.0f, 1.0f, 0.0f), degrees);
}
