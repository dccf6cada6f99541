#pragma once
// Keeps sending its object's navigation agent towards a goal, once a second.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class movePlayer : public gh::Component {
    GH_COMPONENT(movePlayer)
public:
    gh::Ref<gh::GameObject> Goal;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void navigation();
};
