#pragma once
// Base of every zombie: kind, health and the two operations the truck's collision rules call.
// The rules several kinds share are protected helpers, so a kind only adds its own class:
//   applyDifficulty()       starting health: maxHealth x the difficulty factor, healthValue full
//   wanderRoute(...)        a fresh random route point once the agent is within 2 of its goal
//   nearestLevelRoute()     the level's route nearest the zombie, for one made without its own
//   findTargetPoints(...)   the scene's target points and a random one to chase first
//   chaseStep(...)          one step of the `navigation` sequence; false ends the sequence
//   takeHit(bonus, bar)     damage from the truck's hit, the health bar scaled to match, a splash
//   killCheck()             true once, in the first frame with no health left ("playerDied")
//   countKill(), payReward(first, replay), removeLater()   the parts of a death (the kill is heard
//                           and splashes, the coins fly to the counter)
//   faceTruck(), showAttack(...), attackHurts(), showMoving(...)   the parts of an attack step
//   attackSteps(...), attackTruck()   the attack loop every kind that attacks runs, and its blow
//   setAnim(...), truckSpeed(), truckNumber()
#include <vector>

#include "common/ZombieType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SplashEmitter.h"

namespace gh {
class Animator;
class NavMeshAgent;
}  // namespace gh

class Enemy : public gh::Component, public gh::SplashEmitter {
    GH_COMPONENT(Enemy)
public:
    bool Attcking = false;  // sic: scenes
    bool isdead = false;
    ZombieType Ztype = ZombieType::NitroPZ;
    float healthValue = 0.0f;
    float maxHealth = 0.0f;

    // The truck hit this zombie.
    virtual void HealthReduce() {}
    // The truck collected this zombie's power-up.
    virtual void collectPower() {}

    void reflect(gh::Reflect& r) override;

    // 1 for difficulty 0, 2 for 1, 3 for 2, 4 for 3, 5 for anything else.
    static int difficultyFactor(int difficulty);

protected:
    using Points = std::vector<gh::Ref<gh::GameObject>>;

    // A hit of the truck counts only above this speed.
    static constexpr float HitAboveKmh = 10.0f;

    void applyDifficulty();
    void wanderRoute(gh::NavMeshAgent* agent, const Points& route);
    // A zombie made without a route (by the spawner or a script) joins the nearest one of the level
    // it is in: the active "Route"-tagged object whose point is closest. Null when there is none.
    gh::GameObject* nearestLevelRoute() const;
    // The children of `route`, in child order.
    static Points pointsOf(const gh::GameObject* route);
    void findTargetPoints(Points& targetpoints, gh::Ref<gh::GameObject>& chased);
    bool chaseStep(bool followingRoute, const Points& targetpoints, gh::Ref<gh::GameObject>& chased,
                   gh::NavMeshAgent* agent);
    void takeHit(int bonus, const gh::Ref<gh::GameObject>& healthBar);
    bool killCheck();
    void countKill();
    void payReward(int firstTime, int replay);
    void removeLater();
    // Turns towards the "Player"-tagged truck at the zombie's own height; false with no truck.
    bool faceTruck();
    // "Anim" 1 unless the level is over; a zombie that is down keeps lying unless `evenWhenDown`.
    void showAttack(gh::Animator* anim, bool evenWhenDown) const;
    // "Anim" 0 when nothing is in the trigger; the same exception for a zombie that is down.
    static void showMoving(gh::Animator* anim, bool evenWhenDown);
    // Every `period` while alive: faces the truck in the trigger and attacks it, or shows walking
    // when it is not there. Ends once there is no truck to face.
    gh::Sequence attackSteps(const gh::Ref<gh::Animator>& anim, float period, bool evenWhenDown);
    // A blow that lands on a truck standing still: one health point.
    virtual void attackTruck();
    // The truck has health, stands nearly still, has no shield and no pop-up is up.
    static bool attackHurts();
    static void setAnim(gh::Animator* anim, int value);
    static int anim(const gh::Animator* anim);
    static void putDown(gh::NavMeshAgent* agent, gh::Animator* anim);
    static float truckSpeed();
    int truckNumber() const;

private:
    // Thrown away from the truck; seen only when drawn.
    void splash(bool death);
};
