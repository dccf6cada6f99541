#pragma once
// The upgraded truck's booster bar: charges by itself, and drains while the booster power is on.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class fillingscript : public gh::Component {
    GH_COMPONENT(fillingscript)
public:
    static fillingscript* instance;

    gh::Ref<gh::Image> fillBar;
    gh::Ref<gh::GameObject> fillsetup;
    float value = 0.0f;  // 1 is full

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void disablePower();
};
