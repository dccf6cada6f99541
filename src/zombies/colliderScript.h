#pragma once
// The hit relay on a zombie's collider object: the truck reaches the zombie's Enemy through it,
// and its trigger tells the zombie that the truck stands against it (`Attcking`).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "zombies/Enemy.h"

namespace gh {
class Collider;
}

class colliderScript : public gh::Component {
    GH_COMPONENT(colliderScript)
public:
    gh::Ref<gh::GameObject> parent;
    gh::Ref<Enemy> enemy;

    void reflect(gh::Reflect& r) override;
    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(gh::Collider& other) override;
    void onTriggerExit(gh::Collider& other) override;

    // The truck's colliders inside the trigger now.
    int insideCount() const { return int(inside_.size()); }

private:
    static bool isTruck(const gh::Collider& c);
    bool forgetGone();
    void refreshFlag();

    // Counted rather than flagged: the first of the truck's colliders leaving must not clear `Attcking`.
    std::vector<gh::Ref<gh::Collider>> inside_;
};
