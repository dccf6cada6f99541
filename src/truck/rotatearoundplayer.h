#pragma once
// Once its trigger object is active, moves to the "LCcamPos" spot and rides on the truck from then on.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class rotatearoundplayer : public gh::Component {
    GH_COMPONENT(rotatearoundplayer)
public:
    gh::Ref<gh::GameObject> chackEnable;
    gh::Ref<gh::GameObject> player;
    gh::Ref<gh::GameObject> camPos;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;

private:
    bool parented = false;
};
