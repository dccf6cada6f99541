#pragma once
// Keeps its scene object when another scene loads; it does not look for copies of itself.
#include "platform/core/Component.h"

class KeepAcrossScenes : public gh::Component {
    GH_COMPONENT(KeepAcrossScenes)
public:
    void awake() override;
};
