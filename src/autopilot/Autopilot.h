#pragma once
// A player made of code. Before each frame it looks at the level as a player would (the truck,
// the zombies and carriers in view, the HUD's pop-ups) and answers with the same driving
// controls and button presses a player uses; the game cannot tell it from a person.
#include <memory>

#include "autopilot/AutopilotSettings.h"
#include "autopilot/RoutePlanner.h"
#include "autopilot/StallWatch.h"
#include "autopilot/Steering.h"
#include "autopilot/TargetMotion.h"
#include "autopilot/TargetPicker.h"
#include "platform/core/Ref.h"

class Enemy;
class GameManager;

namespace gh {

class Engine;
class Transform;

class Autopilot {
public:
    explicit Autopilot(Engine& engine, AutopilotSettings settings = {});
    // Looks and acts for the coming frame.
    void beforeFrame();
    // The zombie or carrier it is driving at, if any.
    Enemy* target() const { return target_.get(); }

private:
    bool inPlay() const;
    void newLevel(GameManager& gm);
    void chooseTarget(const TruckView& truck);
    // Zombies in their attack pose: how much they would take from a slow truck, and the
    // nearest one, to drive away from. Returns how many there are.
    int lookAround(const TruckView& truck);
    void useBooster();
    // The metres free straight ahead of the nose, up to what the driver looks out for.
    float clearAhead(const Transform& t) const;
    // Going nowhere: break out, and leave the target it was after for a while.
    void watchStall(const TruckView& truck, bool resting, float dt);
    // Nothing to drive at: on to where zombies are.
    void seekZombies(const TruckView& truck, float dt);
    void driveAtTarget(const TruckView& truck, float dt);
    // The truck just hit its target (it drives on through), or has been pushing it along
    // instead of hitting it (it swerves off).
    void watchContact(const TruckView& truck, const Enemy& e, float dt);

    Engine& engine_;
    AutopilotSettings settings_;
    RoutePlanner planner_;
    TargetPicker picker_{settings_};
    Steering steering_{settings_};
    StallWatch stall_{settings_};
    TargetMotion motion_{settings_};
    Ref<GameManager> level_;
    Ref<Enemy> target_;
    Ref<Enemy> avoid_;
    float avoidFor_ = 0.0f;
    std::vector<glm::vec3> route_;
    float targetHealth_ = 0.0f;
    float touching_ = 0.0f;
    float sinceScan_ = 0.0f;
    float sincePlan_ = 0.0f;
};

}  // namespace gh
