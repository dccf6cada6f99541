#pragma once
// The buttons a player can press now, known by what they do (the call their click runs), so
// the autopilot presses "the garage's buy button" whatever the scene names its object.
#include <initializer_list>
#include <string_view>

namespace gh {

class Button;
class Engine;

class ScreenButtons {
public:
    // A usable button whose click runs `call` ("CarSelection.BuyCar"), or null.
    static Button* find(Engine& engine, std::string_view call);
    // Clicks the first of the calls that has a usable button; false when none has.
    static bool press(Engine& engine, std::initializer_list<std::string_view> calls);
};

}  // namespace gh
