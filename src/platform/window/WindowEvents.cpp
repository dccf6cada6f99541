/*
 * Empties SDL's event queue and passes each event on. The keyboard and gamepad feeders turn it
 * into actions, which act() sends to the input service, the game's callbacks or the window; mouse,
 * wheel and touch become pointer events in UI pixels. The input service is optional: without it no
 * feeders exist, and closing and pausing still work. While the game replays, only closing and the
 * full-screen key have an effect here.
 */
#include "platform/window/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/input/Input.h"
#include "platform/render/GlContext.h"
#include "platform/window/SdlGamepadControls.h"
#include "platform/window/SdlKeyboardControls.h"

namespace gh {

WindowEvents::WindowEvents(GlContext& window, Input* input, Game game)
    : window_(window), input_(input), game_(std::move(game)) {
    // Must come before openAttached below, as SDL lists no controllers until the subsystem runs.
    // The destructor gives it back, with or without an input service.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (!input_) return;
    const ControlMap& map = input_->controlMap();
    // The input service takes ownership of both feeders; the plain pointers kept here are for
    // handing them events, and the service has to outlive this object.
    keyboard_ = static_cast<SdlKeyboardControls*>(&input_->addFeeder(std::make_unique<SdlKeyboardControls>(map)));
    auto pads = std::make_unique<SdlGamepadControls>(map);
    pads->openAttached();
    gamepads_ = static_cast<SdlGamepadControls*>(&input_->addFeeder(std::move(pads)));
}

WindowEvents::~WindowEvents() {
    if (input_) {
        // Feeders go first: the gamepad one closes its pads through SDL when destroyed, which
        // needs the subsystem released below.
        input_->removeFeeder(*keyboard_);
        input_->removeFeeder(*gamepads_);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowEvents::poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

bool WindowEvents::waitWhileHidden(int ms) {
    const Uint32 flags = SDL_GetWindowFlags(window_.window());
    if (!(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))) return false;
    SDL_Event e;
    // Sleeps for up to ms until something happens, rather than spinning. One event wakes it, and
    // poll() then takes whatever else has queued up.
    if (SDL_WaitEventTimeout(&e, ms)) handle(e);
    poll();
    return true;
}

void WindowEvents::setShown(const std::string& how) {
    SDL_Window* w = window_.window();
    if (how == "hide") SDL_HideWindow(w);
    else if (how == "minimise") SDL_MinimizeWindow(w);
    else {
        // Any other word shows the window. Showing alone does not undo a minimise, so it is
        // restored too.
        SDL_ShowWindow(w);
        SDL_RestoreWindow(w);
    }
}

void WindowEvents::act(InputActions actions) {
    if (actions.none()) return;
    if (actions.has(InputAction::Back) && input_) input_->pressBack();
    if (actions.has(InputAction::SwitchCamera)) game_.switchCamera();
    if (actions.has(InputAction::Booster)) game_.booster();
    if (actions.has(InputAction::ToggleFullscreen)) toggleFullscreen();
    static constexpr std::pair<InputAction, UiCommand> focusMoves[] = {
        {InputAction::FocusUp, UiCommand::Up},       {InputAction::FocusDown, UiCommand::Down},
        {InputAction::FocusLeft, UiCommand::Left},   {InputAction::FocusRight, UiCommand::Right},
        {InputAction::Submit, UiCommand::Submit}};
    if (input_)
        for (const auto& [action, command] : focusMoves)
            if (actions.has(action)) input_->queueUiCommand(command);
}

void WindowEvents::toggleFullscreen() {
    SDL_Window* w = window_.window();
    // The desktop flag includes the plain full-screen bit, so a nonzero result covers both kinds.
    const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Window points to UI pixels: y up, scaled for high-density screens.
glm::vec2 WindowEvents::toUi(int x, int y) const {
    // Starting at 1, with the max below, keeps a failed or empty size from dividing by zero. With
    // an 800x600 window drawn at 1600x1200, the point (100, 50) becomes (200, 1200 - 100) = (200,
    // 1100).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_.window(), &ww, &wh);
    const glm::ivec2 d = window_.drawableSize();
    const float sx = float(d.x) / float(std::max(1, ww)), sy = float(d.y) / float(std::max(1, wh));
    return {float(x) * sx, float(d.y) - float(y) * sy};
}

// The id tells pointers apart: 0 is the mouse, 1 and up are fingers.
void WindowEvents::pointer(PointerPhase phase, glm::vec2 at, int id) {
    if (input_) input_->queuePointer(PointerEvent{phase, at, id});
}

// At the mouse; fractions of a notch from touchpads count, and "natural" scrolling arrives flipped.
void WindowEvents::wheel(const SDL_Event& e) {
    const SDL_MouseWheelEvent& w = e.wheel;
    if (w.which == SDL_TOUCH_MOUSEID) return;
    const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    PointerEvent p{PointerPhase::Scroll, toUi(w.mouseX, w.mouseY), 0};
    p.scroll = flip * glm::vec2(w.preciseX, w.preciseY);
    if (input_) input_->queuePointer(p);
}

// Gives a finger a small number that stays the same while it is down. It is the array index plus
// one, which leaves 0 to the mouse; -1 means the finger is not followed.
int WindowEvents::fingerSlot(int64_t finger, bool claim) {
    for (int i = 0; i < int(fingers_.size()); ++i)
        if (fingersUsed_[size_t(i)] && fingers_[size_t(i)] == finger) return i + 1;
    // Only a finger landing may claim a slot. One that found them all taken, or landed during a
    // replay, has its later moves and lift dropped.
    if (!claim) return -1;
    for (int i = 0; i < int(fingers_.size()); ++i)
        if (!fingersUsed_[size_t(i)]) {
            fingersUsed_[size_t(i)] = true;
            fingers_[size_t(i)] = finger;
            return i + 1;
        }
    return -1;
}

void WindowEvents::touch(const SDL_Event& e, PointerPhase phase) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    const int slot = fingerSlot(f.fingerId, phase == PointerPhase::Down);
    if (slot < 0) return;
    const glm::ivec2 d = window_.drawableSize();
    // SDL gives touches as fractions of the window with y down: (0.25, 0.25) on 1600x1200 becomes
    // (400, 900).
    pointer(phase, {f.x * float(d.x), (1.0f - f.y) * float(d.y)}, slot);
    // Freed after the event is queued, so the lift still carries the finger's number; the next
    // finger down may then reuse it.
    if (phase == PointerPhase::Up) fingersUsed_[size_t(slot - 1)] = false;
}

void WindowEvents::handle(const SDL_Event& e) {
    if (game_.replaying()) {
        // The keyboard still sees the events, which keeps its held flags right for when the replay
        // ends; its other actions are dropped.
        if (e.type == SDL_QUIT) closed_ = true;
        else if (keyboard_ && keyboard_->handleEvent(e).has(InputAction::ToggleFullscreen)) toggleFullscreen();
        return;
    }
    if (keyboard_) act(keyboard_->handleEvent(e));
    if (gamepads_) act(gamepads_->handleEvent(e));
    // What was pressed, by name, for the controls page to bind.
    if (input_ && e.type == SDL_KEYDOWN && !e.key.repeat) input_->pressKey(SdlKeyboardControls::keyName(e.key.keysym.sym));
    // Has to follow the gamepads' handleEvent above, which clears and sets the name anew for each
    // event.
    if (input_ && gamepads_ && !gamepads_->pressed().empty()) input_->pressPadButton(gamepads_->pressed());
    switch (e.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            // A browser tab put in the background is hidden without always losing focus first.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN) focusLost();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; they are taken as fingers below.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, toUi(e.button.x, e.button.y), 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) pointer(PointerPhase::Move, toUi(e.motion.x, e.motion.y), 0);
            break;
        case SDL_MOUSEWHEEL: wheel(e); break;
        case SDL_FINGERDOWN: touch(e, PointerPhase::Down); break;
        case SDL_FINGERMOTION: touch(e, PointerPhase::Move); break;
        case SDL_FINGERUP: touch(e, PointerPhase::Up); break;
        default: break;
    }
}

// A player who leaves the window finds the level paused on return.
void WindowEvents::focusLost() {
    // The key-up events go elsewhere once focus is gone, so a held throttle would otherwise stay
    // on. Losing focus and being hidden can both arrive, so pause() may be called twice in a row.
    if (keyboard_) keyboard_->releaseAll();
    game_.pause();
}

}  // namespace gh
