#pragma once
// How the target moves, as a player sees it from frame to frame, and where to drive to meet it:
// a runner on the move is gone from where it stood by the time the truck gets there.
#include <glm/vec3.hpp>

#include "autopilot/AutopilotSettings.h"

namespace gh {

class TargetMotion {
public:
    explicit TargetMotion(const AutopilotSettings& settings) : settings_(settings) {}
    // `target` seen at `at`, `dt` seconds after the last look; another target starts afresh.
    void see(const void* target, const glm::vec3& at, float dt);
    // Where to drive from `from` to meet it: ahead of it on its way by the time the truck takes.
    glm::vec3 meet(const glm::vec3& from) const;

private:
    const AutopilotSettings& settings_;
    const void* target_ = nullptr;
    glm::vec3 at_{0.0f};
    glm::vec3 velocity_{0.0f};
};

}  // namespace gh
