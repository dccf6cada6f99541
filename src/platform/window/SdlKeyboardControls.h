#pragma once
// The keyboard as a source of driving controls and UI moves, by the player's control map:
// the bound keys drive, brake (the handbrake brakes too), steer and fire nitro; the camera and
// pause keys come back as actions for the window loop. Fixed keys: the arrows move the UI
// focus (besides what they are bound to), Enter and Space press the focused button, Escape is
// the back key, F11 switches full screen; W, A, S, D and the right Shift are second keys
// for controls still on their default keys (arrows, left Shift) unless bound themselves.
#include <array>
#include <string>

#include "platform/input/ControlFeeder.h"
#include "platform/input/ControlMap.h"
#include "platform/input/InputAction.h"

union SDL_Event;

namespace gh {

class SdlKeyboardControls : public ControlFeeder {
public:
    // The map is read at every key event, so a change on the controls page counts at once.
    explicit SdlKeyboardControls(const ControlMap& map) : map_(map) {}
    InputActions handleEvent(const SDL_Event& event);
    // Keys held when the window loses focus never come up: forget them.
    void releaseAll() { held_.fill(false); }
    DrivingControls poll() override;

    // The name a key is bound by ("Up", "Left Shift"); empty for an unknown key.
    static std::string keyName(int sdlKeycode);

private:
    const ControlMap& map_;
    std::array<bool, BoundControlCount> held_{};
};

}  // namespace gh
