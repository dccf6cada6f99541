#pragma once
// A power's bar on the HUD: shown when the truck's power comes on, it runs down at the power's
// rate and switches the power off once empty. One full run per level: it is never refilled.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class TruckStatus;

class PowerBar : public gh::Component {
public:
    gh::Ref<gh::Image> fillBar;
    gh::Ref<gh::GameObject> fillingSetUp;
    float fillvalue = 1.0f;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;

protected:
    struct Power {
        bool TruckStatus::*flag;
        float drainPerSecond;
        bool hideWhenEmpty;  // else the bar stays shown, empty
        const char* logWord;  // the flag is logged under this word every frame; null for none
    };
    explicit PowerBar(const Power& power) : power_(power) {}

private:
    const Power power_;
};
