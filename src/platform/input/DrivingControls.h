#pragma once
// The player's driving controls as the truck reads them, and the names of the single controls.
namespace gh {

struct DrivingControls {
    float throttle = 0.0f;  // 0..1
    float brake = 0.0f;     // 0..1
    float steer = 0.0f;     // -1 (left) .. 1 (right)
    bool handbrake = false;
    bool nitro = false;
};

// One control a button or key can hold (scene files write the number).
enum class DrivingControl : int { Throttle = 0, Brake = 1, SteerLeft = 2, SteerRight = 3, Handbrake = 4, Nitro = 5 };
inline constexpr int DrivingControlCount = 6;

}  // namespace gh
