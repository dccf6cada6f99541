#pragma once
// The motor and its automatic gears: drive force from speed, throttle and nitro.
#include <vector>

namespace gh {

class VehicleMotor {
public:
    float maxForce = 9000.0f;  // newtons at the wheels in first gear
    // Each gear pulls up to its speed; the last one is the top speed.
    std::vector<float> gearTopSpeeds{22.0f, 40.0f, 58.0f, 75.0f, 90.0f};
    float reverseTopSpeedKmh = 25.0f;
    float nitroMultiplier = 1.7f;
    float nitroTopSpeedKmh = 115.0f;

    // Forward drive force for a forward speed (km/h, never negative) and throttle 0..1.
    float forwardForce(float speedKmh, float throttle, bool nitro);
    // Reverse drive force (positive: backwards) for a backward speed and input 0..1.
    float reverseForce(float backSpeedKmh, float input);

    float topSpeedKmh() const { return gearTopSpeeds.empty() ? 0.0f : gearTopSpeeds.back(); }
    int gear() const { return gear_; }  // 1-based; 0 in reverse or with no gears
    // How far through the current gear's band the motor is, 0..1 (for the engine sound).
    float rpm() const { return rpm_; }

private:
    // Force fades to nothing over the last few km/h below a limit: the speed settles there.
    static float governor(float speedKmh, float limitKmh);

    int gear_ = 1;
    float rpm_ = 0.0f;
};

}  // namespace gh
