#pragma once
// The nitro bar: shown when the truck's nitro comes on, runs down in 10 s, then switches it off
// and stays shown, empty.
#include "common/TruckStatus.h"
#include "level/PowerBar.h"

class NitroScript : public PowerBar {
    GH_COMPONENT(NitroScript)
public:
    NitroScript() : PowerBar({&TruckStatus::isNitroEnabled, 0.1f, false, nullptr}) {}
};
