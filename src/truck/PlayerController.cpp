/*
 * Keeps the truck's health and power flags and turns its collisions with zombies into pickups,
 * hits, pushes or flames. A collision is sorted first by tag, then by the enemy's Ztype, and ends
 * in collectCarrier or meetZombie. The two share state: the diffuse flag a carrier sets decides
 * what a dangerous zombie does later. Separately, update copies health to the bar and raises the
 * level's fail flag once health is used up; no collision handled here lowers health.
 */
#include "truck/PlayerController.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "common/PrefKeys.h"
#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "truck/Allparticles.h"
#include "zombies/Enemy.h"
#include "zombies/colliderScript.h"

namespace {
constexpr int UpgradedPart = 2;
constexpr float UpgradeHealthFactor = 1.5f;
}  // namespace

void PlayerController::reflect(gh::Reflect& r) {
    r.field("playerHealthImg", playerHealthImg);
    r.field("health", health);
    r.field("maxhealth", maxhealth);
    r.field("isShieldEnabled", isShieldEnabled);
    r.field("isDiffuseEnable", isDiffuseEnable);
    r.field("isNitroEnabled", isNitroEnabled);
    r.field("FrontBfrUpgrade", FrontBfrUpgrade);
    r.field("AfterUpgrade", AfterUpgrade);
    r.field("isUpgraded", isUpgraded);
}

void PlayerController::start() {
    // Published before the early return below, so the instance can be found even when there is no
    // GameManager.
    instance = this;
    const int part = engine().prefs().getInt(PrefKeys::selectedPart);
    engine().log().info("selectedPart", part);
    // The saved part decides, replacing any value from scene data; a part other than 2 counts as
    // not upgraded.
    isUpgraded = part == UpgradedPart;
    GameManager* gm = GameManager::instance;
    // applyUpgrade uses the manager without checking it, so this return has to come before that
    // call.
    if (!gm) return;
    playerHealthImg = gm->PlayerHealthBar;
    applyUpgrade();
}

void PlayerController::onDestroy() {
    // Cleared only if it still points here, so a truck that has published itself since keeps its
    // place.
    if (instance == this) instance = nullptr;
}

// Call it once per start, as the factor multiplies the current values: 100 becomes 150, and a
// second call would make it 225. Scaling health and maxhealth together keeps the bar's share
// unchanged.
void PlayerController::applyUpgrade() {
    GameManager* gm = GameManager::instance;
    setActive(gm->carUpgradeFilling, isUpgraded);
    setActive(AfterUpgrade, isUpgraded);
    setActive(FrontBfrUpgrade, !isUpgraded);
    if (!isUpgraded) return;
    health *= UpgradeHealthFactor;
    maxhealth *= UpgradeHealthFactor;
}

void PlayerController::update() {
    showHealth();
    // True on every update while health stays at or below zero, so the flag is set again each
    // time.
    if (health <= 0.0f) {
        engine().log().info("levelfail");
        if (GameManager::instance) GameManager::instance->islevelFail = true;
    }
}

void PlayerController::showHealth() {
    if (!playerHealthImg) return;
    // The image is kept between frames and looked up again only when none is held or
    // playerHealthImg now names another object.
    if (!healthBar_ || &healthBar_->gameObject() != playerHealthImg.get())
        healthBar_ = playerHealthImg->getComponent<gh::Image>();
    // Health above the maximum (a health carrier at full health) shows a full bar.
    if (healthBar_ && maxhealth > 0.0f) healthBar_->fillAmount = std::min(health / maxhealth, 1.0f);
}

// ---- collisions with zombies -------------------------------------------------------------

namespace {
constexpr const char* CarrierTag = "PZombie";
constexpr const char* ZombieTag = "EnemyZombie";
constexpr float HealthPerCarrier = 50.0f;
constexpr float SecondsPerCarrier = 60.0f;
constexpr float EffectSeconds = 2.0f;
constexpr float PickUpVolume = 0.8f;
constexpr float EffectBelowTruck = 0.5f;
constexpr float PushNewtons = 1200.0f;
constexpr float PushSideways = 1.5f;  // times the truck's right direction, added to its heading
}  // namespace

void PlayerController::onCollisionEnter(const gh::Collision& c) {
    if (!c.gameObject) return;
    const std::string& tag = c.gameObject->tag;
    if (tag != CarrierTag && tag != ZombieTag) return;
    // The object that was hit need not be the enemy itself: its relay names the Enemy it belongs
    // to. Without a relay, or with an unset one, the collision is ignored.
    colliderScript* relay = c.gameObject->getComponent<colliderScript>();
    Enemy* enemy = relay ? relay->enemy.get() : nullptr;
    if (!enemy) return;
    if (tag == CarrierTag) collectCarrier(c, *enemy);
    else meetZombie(c, *enemy);
}

void PlayerController::collectCarrier(const gh::Collision& c, Enemy& carrier) {
    carrier.collectPower();
    if (gh::Audio* audio = engine().findService<gh::Audio>())
        audio->playOneShot(gh::ClipLibrary::PickUp, carrier.transform().position(), PickUpVolume);
    GameManager* gm = GameManager::instance;
    gh::Log& log = engine().log();
    switch (carrier.Ztype) {
        case ZombieType::HealthPZ:
            log.info("helathPowerUp");
            // Without an Allparticles in the level an empty reference is passed, which
            // effectOnTruck is there to skip; the health is still added.
            effectOnTruck(Allparticles::instance ? Allparticles::instance->HealthPowerUpParticle : gh::PrefabRef{},
                          EffectSeconds);
            // With maxhealth 100, health 80 becomes 130, and the bar shows full until health falls
            // below 100.
            health += HealthPerCarrier;  // no upper limit: the bar stays full until attacks eat the extra
            log.info("health", health);
            break;
        case ZombieType::DiffusePZ:
            log.info("DiffusePZPowerUp");
            isDiffuseEnable = true;
            break;
        case ZombieType::NitroPZ:
            log.info("NitroPZ");
            isNitroEnabled = true;  // so the nitro bar has something to run down
            break;
        case ZombieType::ShieldPZ:
            log.info("ShieldPZ");
            isShieldEnabled = true;
            break;
        case ZombieType::TimePZ:
            log.info("TimePZ");
            effectOnTruck(Allparticles::instance ? Allparticles::instance->TimePowerUpParticle : gh::PrefabRef{},
                          EffectSeconds);
            // Adds 60 to the level's allowed time; without a manager the effect still plays but no
            // time is added.
            if (gm) gm->time_to_complete += SecondsPerCarrier;
            break;
        // Another kind grants no power, but the pickup sound has played and its collider is still
        // switched off below.
        default: break;
    }
    // Collected once: the carrier no longer meets the truck.
    if (c.collider) c.collider->setEnabled(false);
}

// The three dangerous kinds share meetDangerous, where only the blaster leaves no flame. A normal
// zombie is pushed and hit, a runner only hit.
void PlayerController::meetZombie(const gh::Collision& c, Enemy& zombie) {
    switch (zombie.Ztype) {
        case ZombieType::BlasterZ:
            engine().log().info("BlasterZ");
            meetDangerous(c, zombie, false);
            break;
        case ZombieType::FireZ:
            engine().log().info("FireZ");
            meetDangerous(c, zombie, true);
            break;
        case ZombieType::DeformZ:
            meetDangerous(c, zombie, true);
            break;
        case ZombieType::NormalEnenmy:
            push(c);
            hit(zombie);
            break;
        case ZombieType::RunnerZ:
            engine().log().info("NormalEnenmy");
            hit(zombie);
            break;
        default: break;
    }
}

// Only the diffuse power lets the truck hurt a dangerous kind; a deform zombie uses it up.
void PlayerController::meetDangerous(const gh::Collision& c, Enemy& zombie, bool flames) {
    // With the power on, meeting a FireZ, a DeformZ and another FireZ calls HealthReduce on the
    // first two; the DeformZ ends the power, so the third only leaves a flame.
    if (isDiffuseEnable) {
        zombie.HealthReduce();
        if (zombie.Ztype == ZombieType::DeformZ) isDiffuseEnable = false;
        return;
    }
    if (flames) flameAt(c);
    // Logged, and the run goes on.
    engine().log().info("levelfail");
}

void PlayerController::push(const gh::Collision& c) const {
    gh::RigidBody* body = c.gameObject->getComponent<gh::RigidBody>();
    if (!body || !VehicleController::active) return;
    const VehicleController& truck = *VehicleController::active;
    const glm::vec3 v = truck.body ? truck.body->velocity() : glm::vec3(0.0f);
    // Normalising a zero vector would divide by zero and feed invalid numbers into the force, so a
    // truck at rest has no heading and only the sideways part remains.
    const glm::vec3 heading = glm::length(v) > 0.0f ? glm::normalize(v) : glm::vec3(0.0f);
    // Moving straight ahead, the force is 1200 forward and 1800 to the right, about 2163 in all;
    // at rest it is 1800 to the right.
    body->addForce(PushNewtons * (heading + PushSideways * truck.transform().right()));
}

void PlayerController::hit(Enemy& zombie) {
    // A normal zombie has already been pushed by now, so a dead one can still be shoved aside but
    // loses no more health.
    if (zombie.isdead) return;
    zombie.HealthReduce();
    engine().log().info("healthreduce", isDiffuseEnable);
}

void PlayerController::effectOnTruck(const gh::PrefabRef& effect, float seconds) {
    if (!effect) return;
    // Lowered along the world's vertical axis, so the truck's tilt does not shift the effect
    // sideways.
    const glm::vec3 at = transform().position() - glm::vec3(0.0f, EffectBelowTruck, 0.0f);
    gh::GameObject* copy = engine().instantiate(effect.name, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
    if (copy) engine().destroy(*copy, seconds);
}

void PlayerController::flameAt(const gh::Collision& c) {
    const Allparticles* effects = Allparticles::instance;
    // The contact list must be checked before front() is called below, which is undefined on an
    // empty container.
    if (!effects || !effects->hitfireParticle || c.contacts.empty()) return;
    gh::GameObject* flame =
        engine().instantiate(effects->hitfireParticle.name, c.contacts.front().point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (flame) engine().destroy(*flame, effects->hitfireLifetime);
}
