/*
 * Adds AdRewardListener to the component registry, the one ads component that scenes can name.
 */
#include "platform/ads/AdsComponents.h"

#include "platform/ads/AdRewardListener.h"
#include "platform/core/ComponentRegistry.h"

namespace gh {

void registerAdsComponents(ComponentRegistry& registry) { registry.add<AdRewardListener>(); }

}  // namespace gh
