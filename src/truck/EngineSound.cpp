#include "truck/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "common/VehicleController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/vehicle/Vehicle.h"

void EngineSound::reflect(gh::Reflect& r) {
    r.field("bands", bands);
    r.field("idleVolume", idleVolume);
    r.field("fullVolume", fullVolume);
    r.field("bandStep", bandStep);
}

void EngineSound::lateUpdate() {
    const VehicleController* truck = VehicleController::active.get();
    const gh::Vehicle* vehicle = truck ? truck->gameObject().getComponent<gh::Vehicle>() : nullptr;
    if (!vehicle) return;
    transform().setPosition(truck->transform().position());
    const float rpm = std::clamp(vehicle->motor.rpm(), 0.0f, 1.0f);
    const int n = int(bands.size());
    for (int i = 0; i < n; ++i)
        if (gh::AudioSource* band = bands[size_t(i)].get()) {
            band->volume = bandVolume(i, n, rpm);
            band->pitch = bandPitch(i, n, rpm);
        }
}

float EngineSound::bandPitch(int i, int n, float rpm) const {
    if (n <= 1) return 1.0f;
    // A band is heard only within one band of its own note; beyond that it keeps to the edge.
    const float away = std::clamp(rpm * float(n - 1) - float(i), -1.0f, 1.0f);
    return std::pow(bandStep, away);
}

float EngineSound::bandVolume(int i, int n, float rpm) const {
    if (n <= 0) return 0.0f;
    const float loudness = idleVolume + (fullVolume - idleVolume) * rpm;
    if (n == 1) return loudness;
    // Where the revolutions fall between the bands: full on the nearest, fading to the next.
    const float at = rpm * float(n - 1);
    const float share = std::max(0.0f, 1.0f - std::abs(at - float(i)));
    return loudness * share;
}
