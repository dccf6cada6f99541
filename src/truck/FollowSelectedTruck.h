#pragma once
// Hands the selected truck to the vehicle package's follow camera on the same object when it starts.
#include "platform/core/Component.h"

class FollowSelectedTruck : public gh::Component {
    GH_COMPONENT(FollowSelectedTruck)
public:
    void start() override;
};
