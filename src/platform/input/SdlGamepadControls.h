#pragma once
// Gamepads through SDL's game controller API as a source of driving controls: right trigger
// drives, left trigger brakes, the left stick steers, A is the handbrake, X or B nitro;
// Y switches the camera and Start or Back is the back key.
#include <vector>

#include "platform/input/ControlFeeder.h"
#include "platform/input/SdlKeyboardControls.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace gh {

class SdlGamepadControls : public ControlFeeder {
public:
    // Sticks inside this part of their travel read as centred.
    static constexpr float DeadZone = 0.15f;

    ~SdlGamepadControls() override;
    // Opens pads already plugged in; later ones arrive as events.
    void openAttached();
    InputAction handleEvent(const SDL_Event& event);
    DrivingControls poll() override;
    int padCount() const { return int(pads_.size()); }

    // A raw axis (-32768..32767) as -1..1 with the dead zone taken out.
    static float axisValue(int raw);

private:
    void open(int deviceIndex);
    void close(int instanceId);
    std::vector<SDL_GameController*> pads_;
};

}  // namespace gh
