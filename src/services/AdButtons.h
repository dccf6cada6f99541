#pragma once
// The ad facade lives in the first scene and is kept; a scene's buttons cannot name it, so
// they call it through this component of their own scene.
#include "platform/core/Component.h"

class AdButtons : public gh::Component {
    GH_COMPONENT(AdButtons)
public:
    void reflect(gh::Reflect& r) override;
    void ShowRewarded();
    void ShowBanner();
    void HideBanner();
    void RateUS();
    void ShowMoregames();
};
