/*
 * Turns its object about the world's vertical through Otherobj, scaled by frame time, so a circle
 * takes 9 seconds at any frame rate.
 */
#include "truck/rotatearoundother.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

void rotatearoundother::reflect(gh::Reflect& r) { r.field("Otherobj", Otherobj); }

void rotatearoundother::update() {
    if (!Otherobj) return;
    const float degrees = DegreesPerSecond * engine().time().deltaTime();
    transform().rotateAround(Otherobj->transform().position(), glm::vec3(0.0f, 1.0f, 0.0f), degrees);
}
