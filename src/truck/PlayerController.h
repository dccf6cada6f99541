#pragma once
// The game's component on each truck: health, power flags, the garage upgrade and the health bar.
#include "common/TruckStatus.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"

class Enemy;

// Its health and power flags are the TruckStatus the level and the zombies read (`instance`).
class PlayerController : public TruckStatus {
    GH_COMPONENT(PlayerController)
public:
    gh::Ref<gh::GameObject> FrontBfrUpgrade;
    gh::Ref<gh::GameObject> AfterUpgrade;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onCollisionEnter(const gh::Collision& c) override;

private:
    void applyUpgrade();
    void showHealth();
    void collectCarrier(const gh::Collision& c, Enemy& carrier);
    void meetZombie(const gh::Collision& c, Enemy& zombie);
    void meetDangerous(const gh::Collision& c, Enemy& zombie, bool flames);
    void push(const gh::Collision& c) const;
    void hit(Enemy& zombie);
    void effectOnTruck(const gh::PrefabRef& effect, float seconds);
    void flameAt(const gh::Collision& c);

    // start replaces a value set through reflect with the level controller's bar.
    gh::Ref<gh::GameObject> playerHealthImg;
    gh::Ref<gh::Image> healthBar_;  // playerHealthImg's image, found once rather than every frame
};
