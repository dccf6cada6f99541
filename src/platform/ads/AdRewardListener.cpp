#include "platform/ads/AdRewardListener.h"

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"

namespace gh {

void AdRewardListener::awake() {
    if (AdService* ads = engine().findService<AdService>()) ads->rewardEarned.connect(*this, [this] { rewarded(); });
}

void AdRewardListener::rewarded() {
    if (!isActiveAndEnabled()) return;
    // By index on a live check: a bound operation may end this component.
    for (size_t i = 0; i < onReward.size() && alive(); ++i)
        onReward[i].invoke(engine().log(), gameObject().name + " onReward");
}

}  // namespace gh
