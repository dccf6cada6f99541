/*
 * Key events set or clear held flags, and poll turns those flags into controls once per frame.
 * Keys that ask for a single action return it from handleEvent and leave no flag behind.
 */
#include "platform/input/SdlKeyboardControls.h"

#include <SDL.h>

namespace gh {

InputAction SdlKeyboardControls::handleEvent(const SDL_Event& event) {
    // SDL_Event is a union, so event.key may be read only for keyboard events.
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return InputAction::None;
    const bool down = event.type == SDL_KEYDOWN;
    // The symbol follows the keyboard layout, so WASD means the keys with those letters, wherever
    // they sit.
    switch (event.key.keysym.sym) {
        case SDLK_UP: case SDLK_w: held_[Up] = down; break;
        case SDLK_DOWN: case SDLK_s: held_[Down] = down; break;
        case SDLK_LEFT: case SDLK_a: held_[Left] = down; break;
        case SDLK_RIGHT: case SDLK_d: held_[Right] = down; break;
        case SDLK_SPACE: held_[Brake] = down; break;
        case SDLK_LSHIFT: case SDLK_RSHIFT: held_[Nitro] = down; break;
        case SDLK_c:
            // SDL repeats key-down events while a key is held; without the repeat test the camera
            // would keep switching. Held flags need no such test, as setting them again changes
            // nothing.
            if (down && !event.key.repeat) return InputAction::SwitchCamera;
            break;
        case SDLK_F11:
            if (down && !event.key.repeat) return InputAction::ToggleFullscreen;
            break;
        case SDLK_ESCAPE: case SDLK_AC_BACK:
            if (down && !event.key.repeat) return InputAction::Back;
            break;
        default: break;
    }
    return InputAction::None;
}

DrivingControls SdlKeyboardControls::poll() {
    DrivingControls c;
    c.throttle = held_[Up] ? 1.0f : 0.0f;
    // Space counts as full brake and as the handbrake below.
    c.brake = held_[Down] || held_[Brake] ? 1.0f : 0.0f;
    // Left and right held together give 0.
    c.steer = (held_[Right] ? 1.0f : 0.0f) - (held_[Left] ? 1.0f : 0.0f);
    c.handbrake = held_[Brake];
    c.nitro = held_[Nitro];
    return c;
}

}  // namespace gh
