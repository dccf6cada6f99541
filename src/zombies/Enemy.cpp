/*
 * Gives the zombie kinds their shared rules for health, movement, attacks and death. A derived
 * kind calls these helpers from its own events: movement feeds a nav agent, attackSteps() runs as
 * a sequence driven by Attcking and isdead, and hits go through takeHit(). Death is split into
 * steps that the kind puts together, with killCheck() detecting it and the others counting, paying
 * and removing. Level state comes from GameManager, the truck's health from TruckStatus and its
 * speed from VehicleController, and the helpers mostly do nothing when one of these is absent.
 */
#include "zombies/Enemy.h"

#include <glm/geometric.hpp>
#include <limits>

#include "common/PrefKeys.h"
#include "common/TruckStatus.h"
#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/prefs/Prefs.h"
#include "zombies/ZombieAnim.h"
#include "zombies/ZombieSplash.h"

namespace {
constexpr float Arrived = 2.0f;          // a route point this close is reached
constexpr float AttackBelowKmh = 5.0f;   // attacks hurt only a truck slower than this
constexpr float RemoveAfterDeath = 5.0f; // seconds
constexpr float KillVolume = 0.9f;
constexpr const char* TargetPointTag = "TargetPoint";
constexpr const char* RouteTag = "Route";
constexpr const char* TruckTag = "Player";
}  // namespace

void Enemy::reflect(gh::Reflect& r) {
    r.field("Attcking", Attcking);
    r.field("isdead", isdead);
    r.field("Ztype", Ztype);
    r.field("healthValue", healthValue);
    r.field("maxHealth", maxHealth);
    // A call through a pointer to a virtual member reaches the derived kind's override, so
    // registering the base method serves the other kinds too.
    r.op("HealthReduce", &Enemy::HealthReduce);
    r.op("collectPower", &Enemy::collectPower);
}

int Enemy::difficultyFactor(int difficulty) {
    return difficulty >= 0 && difficulty <= 3 ? difficulty + 1 : 5;
}

void Enemy::applyDifficulty() {
    // Scales maxHealth in place, so this must run once per zombie: 100 at difficulty 2 becomes
    // 300, and a second call would make it 900.
    maxHealth *= float(difficultyFactor(engine().prefs().getInt(PrefKeys::DiffLevel)));
    healthValue = maxHealth;
}

void Enemy::wanderRoute(gh::NavMeshAgent* agent, const Points& route) {
    if (!agent || route.empty()) return;
    // No destination yet reads 0: the first frame picks a point.
    if (agent->remainingDistance() >= Arrived) return;
    const gh::Ref<gh::GameObject>& point = route[size_t(engine().random().range(0, int(route.size())))];
    // An empty slot sets no destination, so the agent stays near its goal and a later call draws
    // again.
    if (point) agent->setDestination(point->transform().position());
}

// Routes are compared by their closest child point, not by their own position: one with a point 4
// away beats one whose closest is 6 away. A route without children is never chosen.
gh::GameObject* Enemy::nearestLevelRoute() const {
    const glm::vec3 here = transform().position();
    gh::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (gh::GameObject* route : engine().findAllWithTag(RouteTag)) {
        for (gh::Transform* point : route->transform().children()) {
            const float d = glm::distance(here, point->position());
            if (d < best) best = d, nearest = route;
        }
    }
    return nearest;
}

Enemy::Points Enemy::pointsOf(const gh::GameObject* route) {
    Points out;
    if (route)
        for (gh::Transform* child : route->transform().children()) out.emplace_back(child->gameObject());
    return out;
}

void Enemy::findTargetPoints(Points& targetpoints, gh::Ref<gh::GameObject>& chased) {
    // Cleared first so that a repeated call does not list the points twice; chased ends up empty
    // when the scene has none.
    targetpoints.clear();
    for (gh::GameObject* o : engine().findAllWithTag(TargetPointTag)) targetpoints.emplace_back(o);
    chased.reset();
    if (!targetpoints.empty()) chased = targetpoints[size_t(engine().random().range(0, int(targetpoints.size())))];
}

// Only the first two target points are weighed. Distances of 8 and 5 choose the second, and a tie
// goes to the first. A zombie on a route returns true with its agent untouched, which keeps the
// sequence alive.
bool Enemy::chaseStep(bool followingRoute, const Points& targetpoints, gh::Ref<gh::GameObject>& chased,
                      gh::NavMeshAgent* agent) {
    if (followingRoute) return true;
    if (targetpoints.size() < 2 || !targetpoints[0] || !targetpoints[1]) return false;
    const glm::vec3 here = transform().position();
    const float to0 = glm::distance(here, targetpoints[0]->transform().position());
    const float to1 = glm::distance(here, targetpoints[1]->transform().position());
    chased = to0 > to1 ? targetpoints[1] : targetpoints[0];
    if (agent) agent->setDestination(chased->transform().position());
    return true;
}

// The saved number, counted from 1, doubles as the base damage in takeHit(), so truck 4 hits
// harder than truck 1.
int Enemy::truckNumber() const { return engine().prefs().getInt(PrefKeys::SelectedCar); }

void Enemy::takeHit(int bonus, const gh::Ref<gh::GameObject>& healthBar) {
    // With truck 3 and bonus 2, health 10 drops to 5, health 4 passes the test and ends at -1, and
    // health 3 is set to 0. killCheck() accepts both of the last two as dead.
    const int n = truckNumber();
    // Compared with the truck number, not the damage: a bonus may leave a little below 0.
    if (healthValue > float(n)) healthValue -= float(n + bonus);
    else healthValue = 0.0f;
    if (healthBar && maxHealth > 0.0f) healthBar->transform().setLocalScale(glm::vec3(healthValue / maxHealth, 1.0f, 1.0f));
    splash(false);
}

void Enemy::splash(bool death) {
    const glm::vec3 feet = transform().position();
    glm::vec3 push(0.0f);
    if (const gh::GameObject* truck = engine().findWithTag(TruckTag)) {
        push = feet - truck->transform().position();
        // Flattened so the splash is thrown along the ground. A truck right on top of the zombie
        // leaves no direction, and normalising a zero vector would give NaN, hence the zero push.
        push.y = 0.0f;
        push = glm::length(push) > 1e-3f ? glm::normalize(push) : glm::vec3(0.0f);
    }
    emitSplash({feet + glm::vec3(0.0f, ZombieSplash::BodyHeight, 0.0f), feet.y, push, ZombieSplash::colourOf(Ztype),
                engine().time().time(), death});
}

// Does not set isdead itself. The caller must do so on true, or the next check reports the same
// death again and the kill is counted twice.
bool Enemy::killCheck() {
    if (healthValue > 0.0f || isdead) return false;
    engine().log().info("playerDied");
    return true;
}

void Enemy::countKill() {
    // Sound and splash come before the GameManager check, so they play even without a level
    // controller.
    if (gh::Audio* audio = engine().findService<gh::Audio>())
        audio->playOneShot(gh::ClipLibrary::Kill, transform().position(), KillVolume);
    splash(true);
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    gm->TargetCompleted += 1;
    // Comes after the increment, so the new count is in place when it runs.
    gm->PopText();
}

void Enemy::payReward(int firstTime, int replay) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // payReward(50, 10) adds 50 on a first play of the level and 10 on a replay. The total is
    // raised here at once, before the coins are emitted.
    const int coins = gm->levelAlreadyPlayed ? replay : firstTime;
    gm->Coins += coins;
    const glm::vec3 body = transform().position() + glm::vec3(0.0f, ZombieSplash::BodyHeight, 0.0f);
    emitCoins({body, engine().time().time(), coins, gh::Ref<gh::GameObject>(gm->CoinsText ? &gm->CoinsText->gameObject() : nullptr)});
}

void Enemy::removeLater() { engine().destroy(gameObject(), RemoveAfterDeath); }

bool Enemy::faceTruck() {
    gh::GameObject* truck = engine().findWithTag(TruckTag);
    if (!truck) return false;
    glm::vec3 at = truck->transform().position();
    // Levelling the target with the zombie keeps it upright, turning it only about the vertical.
    // At zero distance there is no direction to look in, so the turn is skipped, yet the truck
    // still counts as found.
    at.y = transform().position().y;
    if (glm::distance(at, transform().position()) > 0.0f) transform().lookAt(at);
    return true;
}

void Enemy::showAttack(gh::Animator* a, bool evenWhenDown) const {
    const int now = anim(a);
    // Leaves an animation that is already attacking alone, and a zombie lying down stays down
    // unless the caller allows otherwise.
    if (now == ZombieAnim::Attacking || (!evenWhenDown && now == ZombieAnim::Down)) return;
    const GameManager* gm = GameManager::instance;
    if (gm && !gm->islevelFail && !gm->islevelCompleted) setAnim(a, ZombieAnim::Attacking);
}

void Enemy::showMoving(gh::Animator* a, bool evenWhenDown) {
    const int now = anim(a);
    if (now == ZombieAnim::Moving || (!evenWhenDown && now == ZombieAnim::Down)) return;
    setAnim(a, ZombieAnim::Moving);
}

// The animator Ref is taken by reference and read again after each wait, so the caller must pass
// one that outlives the sequence, such as a member.
gh::Sequence Enemy::attackSteps(const gh::Ref<gh::Animator>& anim, float period, bool evenWhenDown) {
    while (true) {
        // Both flags are read afresh on each pass. A dead zombie keeps the loop waiting without
        // acting, and the loop ends only when an attack finds no truck to face.
        if (!isdead) {
            if (Attcking) {
                if (!faceTruck()) co_return;
                showAttack(anim.get(), evenWhenDown);
                // At most one blow lands per period, and attackHurts() must come first because
                // attackTruck() uses the TruckStatus instance without checking it.
                if (attackHurts()) attackTruck();
            } else {
                showMoving(anim.get(), evenWhenDown);
            }
        }
        co_await gh::wait(period);
    }
}

void Enemy::attackTruck() { TruckStatus::instance->health -= 1.0f; }

bool Enemy::attackHurts() {
    const TruckStatus* truck = TruckStatus::instance;
    const GameManager* gm = GameManager::instance;
    // The limit is strict: a truck at exactly 5 km/h takes no damage. With no active controller
    // the speed reads 0, which counts as standing still.
    return truck && gm && truck->health > 0.0f && truckSpeed() < AttackBelowKmh && !truck->isShieldEnabled &&
           !gm->popUpEnabled;
}

void Enemy::setAnim(gh::Animator* a, int value) {
    if (a) a->setInteger(ZombieAnim::Param, value);
}

// Without an animator this reads 0, and setAnim() ignores the null, so kinds without one can still
// run the attack loop.
int Enemy::anim(const gh::Animator* a) { return a ? a->getInteger(ZombieAnim::Param) : 0; }

void Enemy::putDown(gh::NavMeshAgent* agent, gh::Animator* a) {
    // The agent keeps its destination but stops; its speed stays 0 until other code raises it.
    if (agent) agent->speed = 0.0f;
    setAnim(a, ZombieAnim::Down);
}

float Enemy::truckSpeed() { return VehicleController::active ? VehicleController::active->speedKmh : 0.0f; }
