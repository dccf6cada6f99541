#pragma once
// The nitro bar: shown when the truck's nitro comes on, runs down in 10 s, then switches it off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class NitroScript : public gh::Component {
    GH_COMPONENT(NitroScript)
public:
    gh::Ref<gh::Image> fillBar;
    gh::Ref<gh::GameObject> fillingSetUp;
    float fillvalue = 1.0f;  // never refilled: one full run per level

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;
};
