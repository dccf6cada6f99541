#pragma once
// The shield bar: shown when the truck's shield comes on, runs down in about 66.7 s, then
// switches the shield off and hides itself.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class ShieldScript : public gh::Component {
    GH_COMPONENT(ShieldScript)
public:
    gh::Ref<gh::Image> fillBar;
    gh::Ref<gh::GameObject> fillingSetUp;
    float fillvalue = 1.0f;  // never refilled: one full run per level

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;
};
