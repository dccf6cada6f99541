#pragma once
// The game's component on each truck: health, power flags, the garage upgrade and the health bar.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class PlayerController : public gh::Component {
    GH_COMPONENT(PlayerController)
public:
    static PlayerController* instance;

    float health = 0.0f;
    float maxhealth = 0.0f;
    bool isShieldEnabled = false;
    bool isDiffuseEnable = false;
    bool isNitroEnabled = false;
    gh::Ref<gh::GameObject> FrontBfrUpgrade;
    gh::Ref<gh::GameObject> AfterUpgrade;
    bool isUpgraded = false;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void applyUpgrade();
    void showHealth();

    gh::Ref<gh::GameObject> playerHealthImg;
    gh::Ref<gh::Image> healthBar_;  // playerHealthImg's image, found once rather than every frame
};
