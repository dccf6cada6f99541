#pragma once
// The keyboard as a source of driving controls: arrows or WASD drive, space brakes, Shift is
// nitro; C (switch camera), Escape (back) and F11 (full screen) come back as actions for the
// window loop.
#include <array>

#include "platform/input/ControlFeeder.h"

union SDL_Event;

namespace gh {

// What a key or button asks of the game beyond driving.
enum class InputAction { None, Back, SwitchCamera, ToggleFullscreen };

class SdlKeyboardControls : public ControlFeeder {
public:
    InputAction handleEvent(const SDL_Event& event);
    // Keys held when the window loses focus never come up: forget them.
    void releaseAll() { held_.fill(false); }
    DrivingControls poll() override;

private:
    enum Key { Up, Down, Left, Right, Brake, Nitro, KeyCount };
    std::array<bool, KeyCount> held_{};
};

}  // namespace gh
