/*
 * Scales the turn by frame time: a 0.02 second frame turns it 2 degrees.
 */
#include "truck/RotateAround.h"

#include "platform/core/Engine.h"

void RotateAround::update() {
    const float degrees = DegreesPerSecond * engine().time().deltaTime();
    transform().rotate(glm::vec3(0.0f, 1.0f, 0.0f), degrees);
}
