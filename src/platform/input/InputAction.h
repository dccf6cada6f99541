#pragma once
// What a key or pad button asks of the game beyond driving; one event may ask several things
// (Space holds the handbrake and presses the focused button).
#include <cstdint>

namespace gh {

enum class InputAction : uint32_t {
    Back = 1u << 0,
    SwitchCamera = 1u << 1,
    ToggleFullscreen = 1u << 2,
    FocusUp = 1u << 3,
    FocusDown = 1u << 4,
    FocusLeft = 1u << 5,
    FocusRight = 1u << 6,
    Submit = 1u << 7,
    // The nitro control also fires a charged booster, the upgraded truck's on-screen BOOST.
    Booster = 1u << 8,
};

struct InputActions {
    uint32_t bits = 0;
    void add(InputAction a) { bits |= uint32_t(a); }
    bool has(InputAction a) const { return (bits & uint32_t(a)) != 0; }
    bool none() const { return bits == 0; }
};

}  // namespace gh
