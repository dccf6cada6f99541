#pragma once
// Gamepads through SDL's game controller API as a source of driving controls and UI moves, by
// the player's control map: the bound buttons or triggers drive, brake, steer, hold the
// handbrake and fire nitro (the left stick always steers too); the camera and pause buttons
// come back as actions. Fixed: the d-pad and the left stick move the UI focus, A presses the
// focused button, B and Back are the back key.
#include <string>
#include <vector>

#include "platform/input/ControlFeeder.h"
#include "platform/input/ControlMap.h"
#include "platform/input/InputAction.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace gh {

class SdlGamepadControls : public ControlFeeder {
public:
    // Sticks inside this part of their travel read as centred.
    static constexpr float DeadZone = 0.15f;
    // A stick or trigger past this counts as a press (focus moves, bound actions).
    static constexpr float PressPoint = 0.5f;

    explicit SdlGamepadControls(const ControlMap& map) : map_(map) {}
    ~SdlGamepadControls() override;
    // Opens pads already plugged in; later ones arrive as events.
    void openAttached();
    InputActions handleEvent(const SDL_Event& event);
    // The button or trigger the last event pressed, by ControlMap's names; empty for none.
    const std::string& pressed() const { return pressed_; }
    DrivingControls poll() override;
    int padCount() const { return int(pads_.size()); }

    // A raw axis (-32768..32767) as -1..1 with the dead zone taken out.
    static float axisValue(int raw);

private:
    struct Pad {
        SDL_GameController* controller;
        int stickWay;  // the focus move the left stick is held in, or -1
        bool triggerHeld[2];
    };
    void open(int deviceIndex);
    void close(int instanceId);
    Pad* padOf(int instanceId);
    float value(SDL_GameController* pad, const std::string& bound) const;
    void buttonActions(const std::string& name, InputActions& out);
    void axisActions(Pad& pad, InputActions& out);

    const ControlMap& map_;
    std::vector<Pad> pads_;
    std::string pressed_;
};

}  // namespace gh
