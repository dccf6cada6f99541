/*
 * Keeps a list of open SDL pads that follows plug and unplug events, and reads driving controls
 * from them by polling once per frame. Single presses such as the camera button come back from
 * handleEvent as actions instead. Several pads act as one, merged by the same rule the input
 * service uses between feeders.
 */
#include "platform/input/SdlGamepadControls.h"

#include <SDL.h>

#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace gh {

SdlGamepadControls::~SdlGamepadControls() {
    // Closing needs SDL's controller subsystem still running, so this object has to go before SDL
    // is shut down.
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
}

float SdlGamepadControls::axisValue(int raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
    const float v = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    const float mag = std::abs(v);
    if (mag < DeadZone) return 0.0f;
    // Rescaled so that output starts from 0 at the edge of the dead zone instead of jumping to
    // 0.15. Raw 16384 is about 0.5, giving 0.35 / 0.85, or about 0.41; full travel still gives 1.
    return std::copysign((mag - DeadZone) / (1.0f - DeadZone), v);
}

void SdlGamepadControls::openAttached() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) open(i);
}

void SdlGamepadControls::open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    // A pad that fails to open is skipped and simply gives no readings.
    if (!pad) return;
    // SDL also announces pads that were open already; keep one reference each.
    if (std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) SDL_GameControllerClose(pad);
    else pads_.push_back(pad);
}

// Expects SDL's instance id, which stays with a pad while it is connected, unlike the device index
// that open takes. An unknown id changes nothing.
void SdlGamepadControls::close(int instanceId) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        SDL_Joystick* j = SDL_GameControllerGetJoystick(*it);
        if (j && SDL_JoystickInstanceID(j) == instanceId) {
            SDL_GameControllerClose(*it);
            pads_.erase(it);
            // Erasing invalidates the iterator, so the loop must not go on.
            return;
        }
    }
}

InputAction SdlGamepadControls::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        // SDL puts a device index in which for an added pad, but an instance id for a removed one.
        case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_Y) return InputAction::SwitchCamera;
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START || event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK)
                return InputAction::Back;
            break;
        default: break;
    }
    return InputAction::None;
}

DrivingControls SdlGamepadControls::poll() {
    DrivingControls c;
    for (SDL_GameController* p : pads_) {
        DrivingControls d;
        // Triggers pass through the same dead zone as the stick, and max keeps a negative reading
        // from counting as a pull.
        d.throttle = std::max(0.0f, axisValue(SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)));
        d.brake = std::max(0.0f, axisValue(SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT)));
        d.steer = axisValue(SDL_GameControllerGetAxis(p, SDL_CONTROLLER_AXIS_LEFTX));
        d.handbrake = SDL_GameControllerGetButton(p, SDL_CONTROLLER_BUTTON_A) != 0;
        d.nitro = SDL_GameControllerGetButton(p, SDL_CONTROLLER_BUTTON_X) != 0 ||
                  SDL_GameControllerGetButton(p, SDL_CONTROLLER_BUTTON_B) != 0;
        // Several pads: the strongest reading of each control, as the input service merges.
        const DrivingControls both[2] = {c, d};
        // With no pads the loop never runs and the controls stay at rest.
        c = Input::merge(both, 2);
    }
    return c;
}

}  // namespace gh
