/*
 * Turns its object about the X axis by frame time, one full turn every 1.8 seconds.
 */
#include "truck/wheelRotate.h"

#include "platform/core/Engine.h"

void wheelRotate::update() {
    const float degrees = DegreesPerSecond * engine().time().deltaTime();
    transform().rotate(glm::vec3(1.0f, 0.0f, 0.0f), degrees);
}
