#pragma once
// Lets scene data react to an earned ad reward: runs its bindings each time the ad service
// raises rewardEarned, while the component is active and enabled.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Binding.h"

namespace gh {

class AdRewardListener : public Component {
    GH_COMPONENT(AdRewardListener)
public:
    std::vector<Binding> onReward;

    void awake() override;
    void reflect(Reflect& r) override { r.field("onReward", onReward); }

private:
    void rewarded();
};

}  // namespace gh
