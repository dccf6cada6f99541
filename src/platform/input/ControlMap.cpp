/*
 * Bindings live in two lists of names, one for keys and one for pad buttons, indexed by control.
 * Changes made through bindKey and bindPad go through one shared routine that refuses empty,
 * reserved or already taken names, and load uses the same path, so saved data meets the same rules
 * as a player's choice. A fixed table supplies each control's label, its saved name and its
 * defaults.
 */
#include "platform/input/ControlMap.h"

#include <cctype>

#include "platform/prefs/Prefs.h"

namespace gh {

namespace {

// The label is text for the player, while prefName is part of the saved entry's name: changing it
// would orphan bindings already saved.
struct ControlInfo {
    const char* label;
    const char* prefName;
    const char* key;
    const char* pad;
};

// Rows are found by casting the control to an index, so they must stand in BoundControl's order:
// SteerLeft is 2 and reads the third row. defaults() copies the names unchecked, so no key or
// button may appear twice here.
constexpr std::array<ControlInfo, BoundControlCount> Controls{{
    {"Throttle", "Throttle", "Up", "righttrigger"},
    {"Brake", "Brake", "Down", "lefttrigger"},
    {"Steer left", "SteerLeft", "Left", "dpleft"},
    {"Steer right", "SteerRight", "Right", "dpright"},
    {"Handbrake", "Handbrake", "Space", "a"},
    {"Nitro", "Nitro", "Left Shift", "x"},
    {"Camera", "Camera", "C", "y"},
    {"Pause", "Pause", "Escape", "start"},
}};

// Joined with prefName to name a saved entry, such as "ControlKeySteerLeft" and
// "ControlPadSteerLeft".
const std::string KeyPrefix = "ControlKey", PadPrefix = "ControlPad";

const ControlInfo& info(BoundControl c) { return Controls[size_t(c)]; }

// Keys with fixed work; Escape may still be the pause key, which is the back key too.
bool reservedKey(BoundControl c, const std::string& key) {
    if (key == "Escape") return c != BoundControl::Pause;
    return key == "Return" || key == "Keypad Enter" || key == "F11";
}

bool reservedPad(BoundControl c, const std::string& button) {
    // Pause may take these because they act as the back button as well, like Escape on the
    // keyboard.
    if (button == "b" || button == "back") return c != BoundControl::Pause;
    return button == "guide";
}

// An empty name would match the first control that has no binding, so bind turns empty names away
// before asking.
template <size_t N>
std::optional<BoundControl> userOf(const std::array<std::string, N>& list, const std::string& name) {
    for (size_t i = 0; i < N; ++i)
        if (list[i] == name) return BoundControl(int(i));
    return std::nullopt;
}

// Changes the list only on success; a refusal leaves the old binding in place and explains itself
// in the refusal text.
template <size_t N>
bool bind(std::array<std::string, N>& list, BoundControl c, const std::string& name, bool reserved,
          std::string& refusal) {
    if (name.empty()) {
        refusal = "No key or button was given";
        return false;
    }
    if (reserved) {
        refusal = name + " is kept for the menus";
        return false;
    }
    // A control may be given the name it already has. If Nitro asks for "C" while Camera holds it,
    // the text is "C is already used for Camera".
    if (auto user = userOf(list, name); user && *user != c) {
        refusal = name + " is already used for " + ControlMap::label(*user);
        return false;
    }
    // Overwriting also frees the control's previous name for others.
    list[size_t(c)] = name;
    return true;
}

}  // namespace

ControlMap ControlMap::defaults() {
    ControlMap m;
    for (size_t i = 0; i < Controls.size(); ++i) {
        m.keys_[i] = Controls[i].key;
        m.pads_[i] = Controls[i].pad;
    }
    return m;
}

const char* ControlMap::label(BoundControl c) { return info(c).label; }

std::string ControlMap::padText(const std::string& name) {
    static const std::pair<const char*, const char*> names[] = {
        {"a", "A"},           {"b", "B"},
        {"x", "X"},           {"y", "Y"},
        {"back", "Back"},     {"start", "Start"},
        {"guide", "Guide"},   {"leftstick", "Left stick"},
        {"rightstick", "Right stick"}, {"leftshoulder", "Left shoulder"},
        {"rightshoulder", "Right shoulder"}, {"dpup", "D-pad up"},
        {"dpdown", "D-pad down"}, {"dpleft", "D-pad left"},
        {"dpright", "D-pad right"}, {"lefttrigger", "Left trigger"},
        {"righttrigger", "Right trigger"},
    };
    for (const auto& [raw, shown] : names)
        if (name == raw) return shown;
    // The copy keeps the raw name intact, since bindings are compared by it; only the shown text
    // gets a capital.
    std::string out = name;  // newer pads' extra buttons: as SDL names them
    if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

const char* ControlMap::defaultKey(BoundControl c) { return info(c).key; }

std::optional<BoundControl> ControlMap::keyUser(const std::string& key) const { return userOf(keys_, key); }
std::optional<BoundControl> ControlMap::padUser(const std::string& button) const { return userOf(pads_, button); }

bool ControlMap::bindKey(BoundControl c, const std::string& key, std::string& refusal) {
    return bind(keys_, c, key, reservedKey(c, key), refusal);
}

bool ControlMap::bindPad(BoundControl c, const std::string& button, std::string& refusal) {
    return bind(pads_, c, button, reservedPad(c, button), refusal);
}

// Works in two passes, so that a default given early cannot block a saved choice of a later
// control.
ControlMap ControlMap::load(const Prefs& prefs) {
    // Starts with empty names rather than defaults, so the second pass can tell which controls are
    // still unbound.
    ControlMap m;
    std::string unused;
    for (int i = 0; i < BoundControlCount; ++i) {
        const BoundControl c = BoundControl(i);
        m.bindKey(c, prefs.getString(KeyPrefix + info(c).prefName), unused);
        m.bindPad(c, prefs.getString(PadPrefix + info(c).prefName), unused);
    }
    // Controls with nothing saved (or a refused value) take their default when it is free.
    for (int i = 0; i < BoundControlCount; ++i) {
        const BoundControl c = BoundControl(i);
        // If Nitro was saved as "Up" and Throttle has nothing saved, Throttle's default "Up" is
        // refused here and its key stays empty.
        if (m.key(c).empty()) m.bindKey(c, info(c).key, unused);
        if (m.pad(c).empty()) m.bindPad(c, info(c).pad, unused);
    }
    return m;
}

// Unbound controls are written as empty names, which load refuses before trying the default again.
void ControlMap::save(Prefs& prefs) const {
    for (int i = 0; i < BoundControlCount; ++i) {
        const BoundControl c = BoundControl(i);
        prefs.setString(KeyPrefix + info(c).prefName, key(c));
        prefs.setString(PadPrefix + info(c).prefName, pad(c));
    }
}

}  // namespace gh
