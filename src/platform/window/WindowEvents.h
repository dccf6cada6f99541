#pragma once
// The game window's events, the one place SDL's event loop runs: keys, pads, the mouse, fingers and
// the window's own events become the input service's controls, presses and pointer events.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/input/InputAction.h"
#include "platform/input/PointerEvent.h"

union SDL_Event;

namespace gh {

class GlContext;
class Input;
class SdlGamepadControls;
class SdlKeyboardControls;

class WindowEvents {
public:
    // What the window asks of the game above it: whether a replay plays (then the window only
    // closes or goes full screen), and what the camera and booster keys and leaving the window do.
    struct Game {
        std::function<bool()> replaying;
        std::function<void()> switchCamera;
        std::function<void()> booster;
        std::function<void()> pause;
    };

    // The keyboard and the pads feed `input` (may be null) from now until this goes.
    WindowEvents(GlContext& window, Input* input, Game game);
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // Every event waiting now.
    void poll();
    // A hidden or minimised window waits up to `ms` for an event, then takes what came: true while
    // it stays out of sight, false at once for a window in view.
    bool waitWhileHidden(int ms);
    // As a window manager would: "hide", "minimise" or "show".
    void setShown(const std::string& how);
    // The player closed the window.
    bool closed() const { return closed_; }

private:
    void handle(const SDL_Event& e);
    void act(InputActions actions);
    void toggleFullscreen();
    glm::vec2 toUi(int x, int y) const;
    void pointer(PointerPhase phase, glm::vec2 at, int id);
    void wheel(const SDL_Event& e);
    int fingerSlot(int64_t finger, bool claim);
    void touch(const SDL_Event& e, PointerPhase phase);
    void focusLost();

    GlContext& window_;
    Input* input_;
    Game game_;
    SdlKeyboardControls* keyboard_ = nullptr;
    SdlGamepadControls* gamepads_ = nullptr;
    // Fingers take pointer slots 1 and up; the mouse is 0.
    std::array<int64_t, 9> fingers_{};
    std::array<bool, 9> fingersUsed_{};
    bool closed_ = false;
};

}  // namespace gh
