#pragma once
// Sparks thrown where something crashed, kept for the renderer to draw while they are young. A
// component that throws them (the vehicle) derives from this and emits; the billboard pass draws
// the recent bursts of every emitter it finds.
#include <array>
#include <cstddef>
#include <glm/vec3.hpp>

#include "platform/render/RecentEvents.h"

namespace gh {

struct SparkBurst {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    double time = 0.0;      // game time of the crash, seconds
    float strength = 0.0f;  // 0..1, from the crash force
};

class SparkEmitter {
public:
    static constexpr size_t MaxSparks = 16;

    // Recent sparks, oldest first overwritten.
    const std::array<SparkBurst, MaxSparks>& sparks() const { return sparks_.items(); }
    size_t sparkCount() const { return sparks_.count(); }

protected:
    ~SparkEmitter() = default;
    void emitSparks(const SparkBurst& burst) { sparks_.push(burst); }

private:
    RecentEvents<SparkBurst, MaxSparks> sparks_;
};

}  // namespace gh
