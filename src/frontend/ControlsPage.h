#pragma once
// The settings' controls page: shows the key and the pad button of each control the player can
// remap, and binds the next key or pad button pressed after its button is clicked. Each change
// is saved at once and counts at once; a key another control holds, or one the menus keep, is
// refused with a message. Reset puts every control back on its default.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Text;
class ControlMap;
}

class ControlsPage : public gh::Component {
    GH_COMPONENT(ControlsPage)
public:
    // One label each, in the order of BoundControl (throttle, brake, steer left, steer right,
    // handbrake, nitro, camera, pause).
    std::vector<gh::Ref<gh::Text>> keyLabels;
    std::vector<gh::Ref<gh::Text>> padLabels;
    gh::Ref<gh::Text> message;

    // The next key (or pad button) pressed goes to this control.
    void ListenKey(int control);
    void ListenPad(int control);
    void ResetDefaults();

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void reflect(gh::Reflect& r) override;

private:
    enum class Listening { None, Key, Pad };
    void listen(Listening what, int control);
    void stopListening();
    void bind(const std::string& name);
    void apply(const gh::ControlMap& map);
    void showLabels();
    void say(const std::string& text);

    Listening listening_ = Listening::None;
    int control_ = 0;
    int64_t listenFrame_ = 0;  // the press that started listening is not the one bound
};
