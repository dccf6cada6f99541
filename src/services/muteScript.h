#pragma once
// The mute button: switches the game's sound off and on and shows which. The sound stays as
// set until the game ends; the button itself starts unmuted in every scene.
#include <string>

#include "platform/core/Component.h"

class muteScript : public gh::Component {
    GH_COMPONENT(muteScript)
public:
    std::string muteSprite;
    std::string UnmuteSprite;

    void reflect(gh::Reflect& r) override;
    void taggleMute();  // sic: scenes

private:
    bool mute = false;  // this button has muted the sound
};
