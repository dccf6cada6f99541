#pragma once
// Once its trigger object is active, moves to the "LCcamPos" spot and rides on the truck from then
// on; whatever static stands between it and the truck brings it in front of it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/SightLine.h"

class rotatearoundplayer : public gh::Component {
    GH_COMPONENT(rotatearoundplayer)
public:
    gh::Ref<gh::GameObject> chackEnable;
    gh::Ref<gh::GameObject> player;
    gh::Ref<gh::GameObject> camPos;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    bool parented = false;
    glm::vec3 ride_{0.0f};  // its place on the truck, and how it is turned, in the truck's own axes
    glm::quat rideTurn_{1.0f, 0.0f, 0.0f, 0.0f};
    gh::SightLine sight_;
};
