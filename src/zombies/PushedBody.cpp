#include "zombies/PushedBody.h"

#include "platform/core/Transform.h"

void PushedBody::awake() { rest_ = transform().localPosition(); }

void PushedBody::update() {
    gh::Transform* zombie = transform().parent();
    if (!zombie) return;
    const glm::vec3 drift = transform().position() - zombie->transformPoint(rest_);
    transform().setLocalPosition(rest_);
    // Over the ground only: the agent keeps the zombie on the navmesh's height.
    if (drift.x != 0.0f || drift.z != 0.0f) zombie->setPosition(zombie->position() + glm::vec3(drift.x, 0.0f, drift.z));
}
