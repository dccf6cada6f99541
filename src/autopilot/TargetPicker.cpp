#include "autopilot/TargetPicker.h"

#include <glm/geometric.hpp>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/PrefKeys.h"
#include "common/TruckStatus.h"
#include "level/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "zombies/PowerUpZombie.h"
#include "zombies/ZombieAnim.h"
#include "zombies/ZombieMovement.h"

namespace gh {

bool TargetPicker::present(const Enemy& e) {
    return e.isActiveAndEnabled() && !e.gameObject().isDestroying() && !e.isdead;
}

bool TargetPicker::isDangerous(const Enemy& e) { return isDangerousKind(e.Ztype); }

bool TargetPicker::isCarrier(const Enemy& e) { return carriesPowerUp(e.Ztype); }

float TargetPicker::hitDamage(Engine& engine) {
    const TruckStatus* player = TruckStatus::instance;
    return float(engine.prefs().getInt(PrefKeys::SelectedCar)) + (player && player->isUpgraded ? 1.0f : 0.0f);
}

bool TargetPicker::isHazard(const Enemy& e, bool diffuseOn, float damage) {
    if (!present(e) || !isDangerous(e)) return false;
    // A deform zombie's hit uses the power up: only a killing one is worth it.
    return !diffuseOn || (e.Ztype == ZombieType::DeformZ && e.healthValue > damage);
}

bool TargetPicker::worthHitting(const Enemy& e, bool diffuseOn, float damage) {
    if (!present(e)) return false;
    if (isCarrier(e)) {
        const auto* c = componentCast<const PowerUpZombie>(&e);
        return c && !c->powerUpCollectd;
    }
    // A walker lying down takes no hit until it is up again.
    if (lyingDown(e)) return false;
    return !isHazard(e, diffuseOn, damage);
}

bool TargetPicker::lyingDown(const Enemy& e) {
    const auto* w = componentCast<const ZombieMovement>(&e);
    if (!w || !present(e)) return false;
    // Knocked down again by a touch too slow to hurt, it lies there without the coma flag.
    const bool showsDown = w->PZombieAnim && w->PZombieAnim->getInteger(ZombieAnim::Param) == ZombieAnim::Down;
    return w->isinComa || showsDown;
}

float TargetPicker::seconds(const Enemy& e, const TruckView& truck, float damage, float metres) const {
    const float turn = std::fabs(Steering::headingError(truck, e.transform().position()));
    float s = metres / settings_.cruiseMetresPerSecond + turn * settings_.turnSecondsPerRadian;
    // Up again in a few seconds: the way there counts only past that.
    if (lyingDown(e)) s = std::max(s, settings_.lyingDownSeconds);
    // Finishing a zombie off counts: hits still to land each cost a return.
    if (!isCarrier(e)) s += settings_.secondsPerHit * std::max(0.0f, std::ceil(e.healthValue / damage) - 1.0f);
    return s;
}

bool TargetPicker::useful(const Enemy& carrier, bool diffuseNeeded) const {
    const TruckStatus* player = TruckStatus::instance;
    const GameManager* gm = GameManager::instance;
    switch (carrier.Ztype) {
        case ZombieType::HealthPZ:
            return player && player->health < player->maxhealth * settings_.worthHealing;
        case ZombieType::TimePZ:
            // More time helps only against a countdown that fails the level.
            return gm && gm->isTimerMode && !gm->isTragetFreeMode;
        case ZombieType::DiffusePZ: return diffuseNeeded;
        default: return true;
    }
}

float TargetPicker::healthWeight(const TruckView& truck) const {
    const TruckStatus* player = TruckStatus::instance;
    if (!player || player->maxhealth <= 0.0f || truck.attackers >= settings_.ringAttackers) return settings_.healthWeight;
    // From a carrier like any other, where healing starts to be worth it, to first of all when low.
    const float share = player->health / player->maxhealth;
    const float low = std::clamp((settings_.worthHealing - share) / (settings_.worthHealing - settings_.lowHealth), 0.0f, 1.0f);
    return settings_.carrierWeight + (settings_.healthWeight - settings_.carrierWeight) * low;
}

Enemy* TargetPicker::pick(Engine& engine, const TruckView& truck, const Enemy* avoid, const Enemy* current,
                         const Way& way) const {
    const TruckStatus* player = TruckStatus::instance;
    const bool diffuseOn = player && player->isDiffuseEnable;
    const float damage = std::max(1.0f, hitDamage(engine));
    // Dangerous zombies the power would open to the truck's hits.
    bool dangerLeft = false;
    for (Enemy* e : engine.liveComponentsOf<Enemy>())
        if (present(*e) && isDangerous(*e) && !isHazard(*e, true, damage))
            dangerLeft = true;

    struct Choice {
        Enemy* e;
        float weight;
        float score;
        bool byWay = false;
    };
    std::vector<Choice> choices;
    for (Enemy* e : engine.liveComponentsOf<Enemy>()) {
        const bool down = lyingDown(*e);
        if (e == avoid || (!down && !worthHitting(*e, diffuseOn, damage))) continue;
        if (isCarrier(*e) && !useful(*e, dangerLeft && !diffuseOn)) continue;
        // The diffuse power first when only it opens the dangerous ones, then the dangerous ones
        // while it lasts; health the sooner the lower it is.
        float weight = 1.0f;
        if (e->Ztype == ZombieType::DiffusePZ && dangerLeft && !diffuseOn) weight = settings_.diffuseWeight;
        else if (isDangerous(*e)) weight = settings_.dangerousWeight;  // only while the power lasts
        else if (e->Ztype == ZombieType::HealthPZ) weight = healthWeight(truck);
        else if (isCarrier(*e)) weight = settings_.carrierWeight;
        if (e == current) weight *= settings_.keepWeight;
        const float metres = glm::distance(e->transform().position(), truck.position);
        choices.push_back({e, weight, weight * seconds(*e, truck, damage, metres)});
    }
    // The way round walls is longer than the line: the soonest by the line is weighed by its way
    // until the soonest is one so weighed (or enough ways were asked for).
    for (int asked = 0;; ++asked) {
        const auto best = std::min_element(choices.begin(), choices.end(),
                                           [](const Choice& a, const Choice& b) { return a.score < b.score; });
        if (best == choices.end()) return nullptr;
        if (!way || best->byWay || asked == settings_.wayChoices) return best->e;
        best->score = best->weight * seconds(*best->e, truck, damage, way(best->e->transform().position()));
        best->byWay = true;
    }
}

}  // namespace gh
