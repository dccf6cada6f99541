#pragma once
// The shield bar: shown when the truck's shield comes on, runs down in about 66.7 s, then
// switches the shield off and hides itself.
#include "level/PowerBar.h"
#include "truck/PlayerController.h"

class ShieldScript : public PowerBar {
    GH_COMPONENT(ShieldScript)
public:
    ShieldScript() : PowerBar({&PlayerController::isShieldEnabled, 0.015f, true, "Value"}) {}
};
