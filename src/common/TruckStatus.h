#pragma once
// The truck in play as the level and the zombies see it: its health and its powers. The truck's
// own component (PlayerController) is one and publishes itself here when it starts.
#include "platform/core/Component.h"

class TruckStatus : public gh::Component {
public:
    // The truck in play; null while there is none.
    static TruckStatus* instance;

    float health = 0.0f;
    float maxhealth = 0.0f;
    bool isShieldEnabled = false;
    bool isDiffuseEnable = false;
    bool isNitroEnabled = false;
    bool isUpgraded = false;
};
