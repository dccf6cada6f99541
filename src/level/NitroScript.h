#pragma once
// The nitro bar: shown when the truck's nitro comes on, runs down in 10 s, then switches it off
// and stays shown, empty.
#include "level/PowerBar.h"
#include "truck/PlayerController.h"

class NitroScript : public PowerBar {
    GH_COMPONENT(NitroScript)
public:
    NitroScript() : PowerBar({&PlayerController::isNitroEnabled, 0.1f, false, nullptr}) {}
};
