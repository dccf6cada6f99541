#pragma once
// Puts the ears of the game on its scene object (the main camera), after every frame.
#include "platform/core/Component.h"

namespace gh {

class AudioListener : public Component {
    GH_COMPONENT(AudioListener)
public:
    void onEnable() override { place(); }
    void lateUpdate() override { place(); }

private:
    void place();
};

}  // namespace gh
