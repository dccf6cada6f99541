#pragma once
// The input service: the back key, the pointer, and the driving controls merged from feeders.
//
// Merge rule: each axis takes the value of largest magnitude among the feeders (the earlier
// feeder wins a tie), so a resting gamepad stick does not water down a held key and two
// devices steering opposite ways do not cancel out; handbrake and nitro are on when any
// feeder holds them. Throttle and brake are clamped to 0..1, steer to -1..1.
// Feeder order: on-screen buttons, script, then added feeders in the order they were added.
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "platform/core/Service.h"
#include "platform/input/ControlFeeder.h"
#include "platform/input/ControlMap.h"
#include "platform/input/OnScreenControls.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/ScriptedControls.h"
#include "platform/input/UiCommand.h"

namespace gh {

class Input : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Input;

    Input();

    // Back key (Escape on desktop): down for exactly one frame, the frame after pressBack().
    bool backPressed() const { return backDown_; }
    void pressBack() { backQueued_ = true; }

    // Pointer events may arrive at any time; they take effect at the next input step.
    void queuePointer(const PointerEvent& event);
    // The primary pointer (0) in the current frame.
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerWentDown() const { return pointerWentDown_; }
    bool pointerWentUp() const { return pointerWentUp_; }
    bool pointerHeld() const { return pointerHeld_; }
    // Every pointer event of the current frame, in order (the UI routes them).
    const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }

    // Focus moves and presses from keys and pads; like pointer events, they take effect at the
    // next input step, and the UI reads the frame's list.
    void queueUiCommand(UiCommand command) { queuedCommands_.push_back(command); }
    const std::vector<UiCommand>& uiCommands() const { return frameCommands_; }

    // The key and the pad button (by ControlMap's names) that went down this frame, or empty:
    // the controls page binds them. Like the back key, a press counts in the next frame; of
    // several between two frames the first counts, the one the player meant to bind.
    void pressKey(const std::string& name) {
        if (keyQueued_.empty()) keyQueued_ = name;
    }
    void pressPadButton(const std::string& name) {
        if (padQueued_.empty()) padQueued_ = name;
    }
    const std::string& keyPressed() const { return keyDown_; }
    const std::string& padButtonPressed() const { return padDown_; }

    // Whether the player's hands are on a touch screen: the latest press decides, a finger's
    // for touch, a key's, a pad button's or the mouse's for keys. Before any press it is what
    // the platform set (a desktop: keys).
    bool touchInUse() const { return touchInUse_; }
    void setTouchInUse(bool touch) { touchInUse_ = touch; }

    // The keys and pad buttons the player chose; the keyboard and pad feeders read it.
    const ControlMap& controlMap() const { return controlMap_; }
    void setControlMap(const ControlMap& map) { controlMap_ = map; }

    // The merged driving controls of the current frame.
    const DrivingControls& controls() const { return controls_; }
    OnScreenControls& onScreen() { return onScreen_; }
    ScriptedControls& scripted() { return scripted_; }
    // Keyboard, gamepad and other sources; the service owns them.
    ControlFeeder& addFeeder(std::unique_ptr<ControlFeeder> feeder);
    void removeFeeder(const ControlFeeder& feeder);

    // Recordings watch each frame's input once it is read; replays hold the recorded
    // controls in place of every feeder's (null lets the feeders drive again).
    void setReadListener(std::function<void(const Input&)> listener) { readListener_ = std::move(listener); }
    void forceControls(const DrivingControls* controls);

    // Combines feeder readings by the rule above; exposed for the feeders' own tests.
    static DrivingControls merge(const DrivingControls* readings, size_t count);

    void readInput(Engine& engine) override;
    void endFrame(Engine& engine) override;

private:
    void applyPointer(const PointerEvent& e);

    std::string keyQueued_, keyDown_, padQueued_, padDown_;
    bool backQueued_ = false;
    bool touchInUse_ = false;
    bool backDown_ = false;
    std::vector<PointerEvent> queuedEvents_;
    std::vector<PointerEvent> frameEvents_;
    std::vector<UiCommand> queuedCommands_;
    std::vector<UiCommand> frameCommands_;
    glm::vec2 pointerPosition_{0.0f};
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    bool pointerHeld_ = false;

    OnScreenControls onScreen_;
    ScriptedControls scripted_;
    std::vector<std::unique_ptr<ControlFeeder>> added_;
    std::vector<ControlFeeder*> feeders_;
    std::vector<DrivingControls> readings_;
    DrivingControls controls_;
    std::optional<DrivingControls> forced_;
    std::function<void(const Input&)> readListener_;
    ControlMap controlMap_ = ControlMap::defaults();
};

}  // namespace gh
