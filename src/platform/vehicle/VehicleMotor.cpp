/*
 * Turns speed and pedal input into drive force, with the gear picked from speed alone. The forward
 * and reverse forces are both scaled by governor, and each call updates rpm_ for the getter.
 */
#include "platform/vehicle/VehicleMotor.h"

#include <algorithm>
#include <cmath>

namespace gh {

float VehicleMotor::governor(float speedKmh, float limitKmh) {
    // The fade band is 4% of the limit but at least 1 km/h, so a zero limit never divides by zero.
    // With a limit of 90 the band is 3.6: at 88.2 half the force is left, at 90 none.
    const float band = std::max(1.0f, limitKmh * 0.04f);
    return std::clamp((limitKmh - speedKmh) / band, 0.0f, 1.0f);
}

float VehicleMotor::forwardForce(float speedKmh, float throttle, bool nitro) {
    if (gearTopSpeeds.empty() || throttle <= 0.0f) {
        rpm_ = 0.0f;
        return 0.0f;
    }
    // With the default gears, 45 km/h stops at index 2: third gear, rpm (45 - 40) / 18, about
    // 0.28.
    size_t g = 0;
    while (g + 1 < gearTopSpeeds.size() && speedKmh >= gearTopSpeeds[g]) ++g;
    gear_ = int(g) + 1;
    const float low = g == 0 ? 0.0f : gearTopSpeeds[g - 1];
    rpm_ = std::clamp((speedKmh - low) / std::max(1.0f, gearTopSpeeds[g] - low), 0.0f, 1.0f);
    // Higher gears trade pull for speed (a little less than in proportion: the motor revs higher).
    float force = maxForce * std::pow(gearTopSpeeds.front() / std::max(1.0f, gearTopSpeeds[g]), 0.75f);
    float limit = topSpeedKmh();
    if (nitro) {
        force *= nitroMultiplier;
        limit = std::max(limit, nitroTopSpeedKmh);
    }
    return std::clamp(throttle, 0.0f, 1.0f) * force * governor(speedKmh, limit);
}

float VehicleMotor::reverseForce(float backSpeedKmh, float input) {
    gear_ = 0;
    rpm_ = std::clamp(backSpeedKmh / std::max(1.0f, reverseTopSpeedKmh), 0.0f, 1.0f);
    return std::clamp(input, 0.0f, 1.0f) * maxForce * 0.6f * governor(backSpeedKmh, reverseTopSpeedKmh);
}

}  // namespace gh
