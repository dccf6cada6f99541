#pragma once
// The level-complete screen; for now it carries the "continue with the next level" hand-over.
#include "platform/core/Component.h"

class LevelComplete : public gh::Component {
    GH_COMPONENT(LevelComplete)
public:
    // True from the screen's next button until the garage has started the next level.
    static bool Gonextlevel;
};
