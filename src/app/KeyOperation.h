#pragma once
// Operations that keys run directly on the level (the camera switch, the booster, the pause
// on losing focus): the first active component that exposes one runs it; none is fine, as
// outside a level.
#include <string_view>

namespace gh {

class Engine;

inline constexpr const char* SwitchCameraOperation = "switchCam";
inline constexpr const char* BoosterOperation = "CarPowerEnable";
inline constexpr const char* PauseOperation = "PausePage";

void callKeyOperation(Engine& engine, const char* name);
// One of the operations above: the only ones a recording may hold.
bool isKeyOperation(std::string_view name);

}  // namespace gh
