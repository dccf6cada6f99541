#pragma once
// The loading screen; for now it carries the scene it is to open, set by the level start.
#include <string>

#include "platform/core/Component.h"

class Loading : public gh::Component {
    GH_COMPONENT(Loading)
public:
    // The scene opened when the bar is full; empty at launch.
    static std::string LevelToGo;
};
