#pragma once
// A sensor for two parking triggers: the front one counts only once the back one is reached.
#include "platform/core/Component.h"

class CollisionManager : public gh::Component {
    GH_COMPONENT(CollisionManager)
public:
    bool isBackCollided = false;
    bool isFrontCollided = false;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void onTriggerStay(gh::Collider& other) override;
    void onTriggerExit(gh::Collider& other) override;
    void onCollisionEnter(const gh::Collision& c) override;
};
