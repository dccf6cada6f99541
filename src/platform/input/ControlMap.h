#pragma once
// Which keyboard key and which gamepad button works each control the player can remap, kept in
// the saved progress.
//
// Keys are written by their SDL names ("Up", "Space", "Left Shift"), pad buttons by SDL's game
// controller names ("a", "dpleft", "start") or a trigger ("lefttrigger", "righttrigger"). A key
// or button serves one control only: binding one that another control holds is refused with a
// message naming both. Some keys and buttons keep fixed work and cannot be bound: Escape and
// the pad's B are the back key, Enter presses the focused button, F11 switches full screen.
#include <array>
#include <optional>
#include <string>

namespace gh {

class Prefs;

enum class BoundControl : int { Throttle, Brake, SteerLeft, SteerRight, Handbrake, Nitro, Camera, Pause };
inline constexpr int BoundControlCount = 8;

class ControlMap {
public:
    static ControlMap defaults();
    // What the player sees on the controls page ("Throttle", "Steer left"...).
    static const char* label(BoundControl c);
    static const char* defaultKey(BoundControl c);
    // What the player sees for a pad button or trigger ("A", "D-pad left", "Right trigger").
    static std::string padText(const std::string& name);

    const std::string& key(BoundControl c) const { return keys_[size_t(c)]; }
    const std::string& pad(BoundControl c) const { return pads_[size_t(c)]; }
    // The control using this key or button, if any.
    std::optional<BoundControl> keyUser(const std::string& key) const;
    std::optional<BoundControl> padUser(const std::string& button) const;

    // False, with the reason for the player in `refusal`, when the key or button is reserved
    // or another control holds it; binding a control to what it already has is fine.
    bool bindKey(BoundControl c, const std::string& key, std::string& refusal);
    bool bindPad(BoundControl c, const std::string& button, std::string& refusal);

    // The saved bindings; a control with none saved, or one that is reserved or already taken
    // (a damaged file), gets its default if that is free, so two controls never share a key.
    static ControlMap load(const Prefs& prefs);
    void save(Prefs& prefs) const;

    bool operator==(const ControlMap&) const = default;

private:
    std::array<std::string, BoundControlCount> keys_;
    std::array<std::string, BoundControlCount> pads_;
};

}  // namespace gh
