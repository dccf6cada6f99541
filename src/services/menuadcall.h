#pragma once
// Marks the menu object that the ad calls of the menu hang on; it has no behaviour of its own.
#include "platform/core/Component.h"

class menuadcall : public gh::Component {
    GH_COMPONENT(menuadcall)
};
