#pragma once
// How the target moves, as a player sees it from frame to frame, and where to drive to meet it:
// a runner on the move is gone from where it stood by the time the truck gets there.
#include <glm/vec3.hpp>
#include <memory>

#include "autopilot/AutopilotSettings.h"
#include "platform/core/Ref.h"

namespace gh {

class TargetMotion {
public:
    explicit TargetMotion(const AutopilotSettings& settings) : settings_(settings) {}
    // `target` seen at `at`, `dt` seconds after the last look; another target starts afresh, one
    // made where a gone one stood in memory too.
    void see(const Object& target, const glm::vec3& at, float dt);
    // Where to drive from `from` to meet it: ahead of it on its way by the time the truck takes.
    glm::vec3 meet(const glm::vec3& from) const;

private:
    const AutopilotSettings& settings_;
    // Who it is, not where it sits: held, so no later object can share it.
    std::shared_ptr<LifeToken> target_;
    glm::vec3 at_{0.0f};
    glm::vec3 velocity_{0.0f};
};

}  // namespace gh
