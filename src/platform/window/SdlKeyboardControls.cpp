/*
 * Keeps a held flag for each bound control from key-down and key-up events, and builds the driving
 * controls from those flags when polled. A key finds its control by name in the map or, failing
 * that, among the fallback keys; a fresh press also returns actions. A flag stands until a key-up
 * or releaseAll, so key events must come here even when their actions are not wanted, as during a
 * replay.
 */
#include "platform/window/SdlKeyboardControls.h"

#include <SDL.h>

namespace gh {

namespace {

// Second keys for controls still on their default key, while nothing else is bound to them.
struct Fallback {
    SDL_Keycode key;
    BoundControl control;
};
constexpr Fallback Fallbacks[] = {{SDLK_w, BoundControl::Throttle},
                                  {SDLK_s, BoundControl::Brake},
                                  {SDLK_a, BoundControl::SteerLeft},
                                  {SDLK_d, BoundControl::SteerRight},
                                  {SDLK_RSHIFT, BoundControl::Nitro}};

void fixedActions(SDL_Keycode sym, InputActions& out) {
    switch (sym) {
        case SDLK_UP: out.add(InputAction::FocusUp); break;
        case SDLK_DOWN: out.add(InputAction::FocusDown); break;
        case SDLK_LEFT: out.add(InputAction::FocusLeft); break;
        case SDLK_RIGHT: out.add(InputAction::FocusRight); break;
        case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_SPACE: out.add(InputAction::Submit); break;
        case SDLK_ESCAPE: case SDLK_AC_BACK: out.add(InputAction::Back); break;
        case SDLK_F11: out.add(InputAction::ToggleFullscreen); break;
        default: break;
    }
}

}  // namespace

// Bindings are stored and looked up by this name, so both sides must get it here.
std::string SdlKeyboardControls::keyName(int sdlKeycode) { return SDL_GetKeyName(SDL_Keycode(sdlKeycode)); }

InputActions SdlKeyboardControls::handleEvent(const SDL_Event& event) {
    InputActions out;
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return out;
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode sym = event.key.keysym.sym;
    const std::string name = keyName(sym);
    const auto bound = name.empty() ? std::nullopt : map_.keyUser(name);
    // Runs for key-up as well, before the early return below. A direct binding shuts out the
    // fallback: D bound to Camera no longer steers, even with SteerRight on its default key.
    if (bound) held_[size_t(*bound)] = down;
    else
        for (const Fallback& f : Fallbacks)
            if (f.key == sym && map_.key(f.control) == ControlMap::defaultKey(f.control)) held_[size_t(f.control)] = down;
    // Actions fire once per press: auto-repeat and key-up ask for nothing.
    if (!down || event.key.repeat) return out;
    if (bound == BoundControl::Camera) out.add(InputAction::SwitchCamera);
    if (bound == BoundControl::Pause) out.add(InputAction::Back);
    if (bound == BoundControl::Nitro) out.add(InputAction::Booster);
    // Comes on top of the bound actions: Space bound to nitro asks for both Booster and Submit.
    fixedActions(sym, out);
    return out;
}

DrivingControls SdlKeyboardControls::poll() {
    auto held = [this](BoundControl c) { return held_[size_t(c)]; };
    DrivingControls c;
    c.throttle = held(BoundControl::Throttle) ? 1.0f : 0.0f;
    c.brake = held(BoundControl::Brake) || held(BoundControl::Handbrake) ? 1.0f : 0.0f;
    // Both keys held give 1 - 1 = 0, straight ahead.
    c.steer = (held(BoundControl::SteerRight) ? 1.0f : 0.0f) - (held(BoundControl::SteerLeft) ? 1.0f : 0.0f);
    c.handbrake = held(BoundControl::Handbrake);
    c.nitro = held(BoundControl::Nitro);
    return c;
}

}  // namespace gh
