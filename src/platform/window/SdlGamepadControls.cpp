/*
 * Turns SDL controller events into UI and game actions, and the state of the open pads into
 * driving controls. Events keep the list of pads up to date and give actions at the moment of a
 * press, while poll() reads the pads directly and needs no event to have come first. Both ways
 * look names up in one control map, spelled as SDL spells its buttons and axes, and both scale
 * sticks and triggers through axisValue. A pad has to be opened before its sticks, triggers or
 * polled state count.
 */
#include "platform/window/SdlGamepadControls.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace gh {

namespace {

constexpr SDL_GameControllerAxis Triggers[2] = {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

std::string buttonName(int button) {
    // SDL gives null for a button it has no name for, and a std::string must not be built from
    // null.
    const char* n = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button));
    return n ? n : "";
}

std::string axisName(SDL_GameControllerAxis axis) {
    const char* n = SDL_GameControllerGetStringForAxis(axis);
    return n ? n : "";
}

}  // namespace

// Gives back the one reference open() kept for each pad, so SDL's controller subsystem must still
// be up when this runs.
SdlGamepadControls::~SdlGamepadControls() {
    for (Pad& p : pads_) SDL_GameControllerClose(p.controller);
}

float SdlGamepadControls::axisValue(int raw) {
    // The raw range is lopsided: -32768 / 32767 lies just below -1, hence the clamp.
    const float v = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    const float mag = std::abs(v);
    if (mag < DeadZone) return 0.0f;
    // Stretches what is left beyond the dead zone to 0..1, so the value grows from 0 at its edge
    // instead of jumping to 0.15. Half travel reads (0.5 - 0.15) / 0.85 = 0.41, and PressPoint is
    // reached at 0.575 of the travel, about raw 18841.
    return std::copysign((mag - DeadZone) / (1.0f - DeadZone), v);
}

void SdlGamepadControls::openAttached() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) open(i);
}

void SdlGamepadControls::open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    // SDL also announces pads that were open already; keep one reference each.
    const bool known = std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.controller == pad; });
    // Opening an open device returns the same pointer with its count raised. Without this the
    // single close on removal would leave the device open.
    if (known) SDL_GameControllerClose(pad);
    else pads_.push_back(Pad{pad, -1, {false, false}});
}

void SdlGamepadControls::close(int instanceId) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        SDL_Joystick* j = SDL_GameControllerGetJoystick(it->controller);
        if (j && SDL_JoystickInstanceID(j) == instanceId) {
            SDL_GameControllerClose(it->controller);
            pads_.erase(it);
            return;
        }
    }
}

// The pointer leads into pads_, so it holds only until a pad is opened or closed.
SdlGamepadControls::Pad* SdlGamepadControls::padOf(int instanceId) {
    for (Pad& p : pads_) {
        SDL_Joystick* j = SDL_GameControllerGetJoystick(p.controller);
        if (j && SDL_JoystickInstanceID(j) == instanceId) return &p;
    }
    return nullptr;
}

// What a press of the named button or trigger asks for.
void SdlGamepadControls::buttonActions(const std::string& name, InputActions& out) {
    // Noted whether or not the name is bound, so that the controls page can bind an unused button.
    pressed_ = name;
    const auto bound = map_.padUser(name);
    if (bound == BoundControl::Camera) out.add(InputAction::SwitchCamera);
    if (bound == BoundControl::Pause) out.add(InputAction::Back);
    if (bound == BoundControl::Nitro) out.add(InputAction::Booster);
    // Fixed meanings add to the bound ones: with nitro bound to "a", one press asks for both
    // Booster and Submit.
    if (name == "dpup") out.add(InputAction::FocusUp);
    if (name == "dpdown") out.add(InputAction::FocusDown);
    if (name == "dpleft") out.add(InputAction::FocusLeft);
    if (name == "dpright") out.add(InputAction::FocusRight);
    if (name == "a") out.add(InputAction::Submit);
    if (name == "b" || name == "back") out.add(InputAction::Back);
}

// The stick moves the focus once each time it is pushed out; triggers press once each pull.
void SdlGamepadControls::axisActions(Pad& pad, InputActions& out) {
    const float x = axisValue(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX));
    const float y = axisValue(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY));
    // An index into Ways, or -1 near the centre. The axis pushed further decides and a tie goes to
    // up or down: x 0.6 with y -0.7 gives 0, up.
    int way = -1;
    if (std::max(std::fabs(x), std::fabs(y)) >= PressPoint) {
        // Pad y grows downwards.
        if (std::fabs(x) > std::fabs(y)) way = x > 0.0f ? 3 : 2;
        else way = y > 0.0f ? 1 : 0;
    }
    static constexpr InputAction Ways[4] = {InputAction::FocusUp, InputAction::FocusDown, InputAction::FocusLeft,
                                            InputAction::FocusRight};
    // Rolling the stick from up to right moves the focus again without passing the centre; holding
    // it still does not.
    if (way >= 0 && way != pad.stickWay) out.add(Ways[way]);
    pad.stickWay = way;
    for (int t = 0; t < 2; ++t) {
        const bool held = axisValue(SDL_GameControllerGetAxis(pad.controller, Triggers[t])) >= PressPoint;
        // SDL reports triggers as axes without a button-down event, so the press is found here by
        // comparing with the last state.
        if (held && !pad.triggerHeld[t]) buttonActions(axisName(Triggers[t]), out);
        pad.triggerHeld[t] = held;
    }
}

InputActions SdlGamepadControls::handleEvent(const SDL_Event& event) {
    InputActions out;
    pressed_.clear();
    switch (event.type) {
        // An added event carries a device index, the other events an instance id; the two numbers
        // are not interchangeable.
        case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN: buttonActions(buttonName(event.cbutton.button), out); break;
        case SDL_CONTROLLERAXISMOTION:
            if (Pad* p = padOf(event.caxis.which)) axisActions(*p, out);
            break;
        default: break;
    }
    return out;
}

// A bound trigger reads as its pull, a bound button as fully on or off.
float SdlGamepadControls::value(SDL_GameController* pad, const std::string& bound) const {
    if (bound.empty()) return 0.0f;
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(bound.c_str());
    // Stick axes are not accepted here: their names go on to the button lookup, match nothing and
    // read 0.
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        return std::max(0.0f, axisValue(SDL_GameControllerGetAxis(pad, axis)));
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(bound.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return 0.0f;
    return SDL_GameControllerGetButton(pad, button) ? 1.0f : 0.0f;
}

DrivingControls SdlGamepadControls::poll() {
    DrivingControls c;
    for (const Pad& p : pads_) {
        auto read = [&](BoundControl control) { return value(p.controller, map_.pad(control)); };
        DrivingControls d;
        d.throttle = read(BoundControl::Throttle);
        d.brake = read(BoundControl::Brake);
        const float buttons = read(BoundControl::SteerRight) - read(BoundControl::SteerLeft);
        const float stick = axisValue(SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_LEFTX));
        // The stronger of the two steers: a left button held (-1) beats the stick at 0.4. Left and
        // right buttons together cancel out and leave the stick.
        d.steer = std::fabs(buttons) > std::fabs(stick) ? buttons : stick;
        d.handbrake = read(BoundControl::Handbrake) > 0.5f;
        d.nitro = read(BoundControl::Nitro) > 0.5f;
        // Several pads: the strongest reading of each control, as the input service merges.
        const DrivingControls both[2] = {c, d};
        c = Input::merge(both, 2);
    }
    return c;
}

}  // namespace gh
