/*
 * Writes a help text to suit the device in use: the built words alone for touch, or the words plus
 * a line of bindings for each control. awake keeps the words, and show rebuilds the text on
 * enabling and whenever update finds that touch use has changed.
 */
#include "level/ControlHint.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/input/ControlMap.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

void ControlHint::reflect(gh::Reflect& r) { r.field("controls", controls); }

std::string ControlHint::desktopText(const std::string& words, const std::vector<int>& controls,
                                     const gh::ControlMap& map) {
    std::string out = words;
    for (int c : controls) {
        if (c < 0 || c >= gh::BoundControlCount) continue;
        // A control can be left without a key or a button (a saved map that gave its default away).
        const gh::BoundControl control = gh::BoundControl(c);
        std::string line;
        if (!map.key(control).empty()) line = "KEY " + map.key(control);
        // With both bound, a line reads "KEY", the key, three spaces, "PAD", the button; with only
        // a pad button it starts at "PAD".
        if (!map.pad(control).empty()) line += (line.empty() ? "PAD " : "   PAD ") + gh::ControlMap::padText(map.pad(control));
        if (!line.empty()) out += "\n" + line;
    }
    return out;
}

void ControlHint::awake() {
    // Taken before show first overwrites the text, so later rebuilds start from the bare words and
    // binding lines don't pile up.
    if (const gh::Text* text = getComponent<gh::Text>()) words_ = text->text;
}

void ControlHint::onEnable() { show(); }

void ControlHint::update() {
    if (touch() != shownForTouch_) show();
}

bool ControlHint::touch() const {
    const gh::Input* input = engine().findService<gh::Input>();
    return input && input->touchInUse();
}

void ControlHint::show() {
    gh::Text* text = getComponent<gh::Text>();
    const gh::Input* input = engine().findService<gh::Input>();
    if (!text || !input) return;
    shownForTouch_ = input->touchInUse();
    text->text = shownForTouch_ ? words_ : desktopText(words_, controls, input->controlMap());
}
