/*
 * Works as a small state machine: a click on a control's button stores what is awaited, for which
 * control and since which frame, and update() then polls Input until a name arrives and hands it
 * to bind(). bind() edits a copy of the control map, and only an accepted copy goes through
 * apply(), which installs it, saves it and redraws the labels. The Ui's focus hold goes on when
 * listening starts and off in stopListening().
 */
#include "frontend/ControlsPage.h"

#include "platform/core/Engine.h"
#include "platform/input/ControlMap.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

using namespace gh;

namespace {

// Guards the casts to BoundControl: the number arrives as a plain int, so -1 or BoundControlCount
// is turned away before it can name a control.
bool validControl(int c) { return c >= 0 && c < BoundControlCount; }

}  // namespace

void ControlsPage::reflect(Reflect& r) {
    r.field("keyLabels", keyLabels);
    r.field("padLabels", padLabels);
    r.field("message", message);
    r.op("ListenKey", &ControlsPage::ListenKey);
    r.op("ListenPad", &ControlsPage::ListenPad);
    r.op("ResetDefaults", &ControlsPage::ResetDefaults);
}

void ControlsPage::onEnable() {
    showLabels();
    say("");
}

// Closing the settings closes this page too, so they open on their own page next time.
void ControlsPage::onDisable() {
    stopListening();
    // When a parent was switched off, this object's own flag is still on and would bring the page
    // back with the settings.
    if (gameObject().activeSelf()) gameObject().setActive(false);
}

void ControlsPage::ListenKey(int control) { listen(Listening::Key, control); }
void ControlsPage::ListenPad(int control) { listen(Listening::Pad, control); }

void ControlsPage::listen(Listening what, int control) {
    if (!validControl(control)) return;
    listening_ = what;
    control_ = control;
    listenFrame_ = engine().time().frameCount();
    if (Ui* ui = engine().findService<Ui>()) ui->holdFocus(true);
    const char* label = ControlMap::label(BoundControl(control));
    say(std::string(what == Listening::Key ? "Press a key for " : "Press a pad button for ") + label);
}

void ControlsPage::stopListening() {
    listening_ = Listening::None;
    if (Ui* ui = engine().findService<Ui>()) ui->holdFocus(false);
}

void ControlsPage::update() {
    // The starting frame is skipped: a click on frame 100 lets presses count from frame 101 on.
    if (listening_ == Listening::None || engine().time().frameCount() <= listenFrame_) return;
    const Input* input = engine().findService<Input>();
    if (!input) return;
    const std::string& pressed = listening_ == Listening::Key ? input->keyPressed() : input->padButtonPressed();
    if (!pressed.empty()) bind(pressed);
}

void ControlsPage::bind(const std::string& name) {
    // Not checked for null, because update(), the one caller, has already found the service.
    Input* input = engine().findService<Input>();
    // A copy, so a refused binding leaves the map in use untouched.
    ControlMap map = input->controlMap();
    const BoundControl c = BoundControl(control_);
    std::string refusal;
    // Noted before stopListening() sets listening_ back to None, since the closing message still
    // needs it.
    const bool key = listening_ == Listening::Key;
    const bool ok = key ? map.bindKey(c, name, refusal) : map.bindPad(c, name, refusal);
    // One press ends the wait whether it is accepted or refused; another try needs another click.
    stopListening();
    if (!ok) {
        say(refusal);
        return;
    }
    apply(map);
    say(std::string(ControlMap::label(c)) + ": " + (key ? name : ControlMap::padText(name)));
}

void ControlsPage::ResetDefaults() {
    stopListening();
    apply(ControlMap::defaults());
    say("Every control is back on its default");
}

void ControlsPage::apply(const ControlMap& map) {
    if (Input* input = engine().findService<Input>()) input->setControlMap(map);
    map.save(engine().prefs());
    // Has to follow setControlMap(), as the labels are read back from Input's map.
    showLabels();
}

void ControlsPage::showLabels() {
    const Input* input = engine().findService<Input>();
    if (!input) return;
    const ControlMap& map = input->controlMap();
    for (int i = 0; i < BoundControlCount; ++i) {
        // The label lists may be shorter than the controls or hold empty entries; those controls
        // go without a label.
        if (size_t(i) < keyLabels.size() && keyLabels[size_t(i)]) keyLabels[size_t(i)]->text = map.key(BoundControl(i));
        if (size_t(i) < padLabels.size() && padLabels[size_t(i)])
            padLabels[size_t(i)]->text = ControlMap::padText(map.pad(BoundControl(i)));
    }
}

void ControlsPage::say(const std::string& text) {
    if (message) message->text = text;
}
