#pragma once
// The shield bar: shown when the truck's shield comes on, runs down in about 66.7 s, then
// switches the shield off and hides itself.
#include "common/TruckStatus.h"
#include "level/PowerBar.h"

class ShieldScript : public PowerBar {
    GH_COMPONENT(ShieldScript)
public:
    ShieldScript() : PowerBar({&TruckStatus::isShieldEnabled, 0.015f, true, "Value"}) {}
};
