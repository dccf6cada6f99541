#include "autopilot/Autopilot.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "autopilot/ScreenButtons.h"
#include "autopilot/ZombieGrounds.h"
#include "common/TruckStatus.h"
#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "level/fillingscript.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "zombies/Enemy.h"

namespace gh {

Autopilot::Autopilot(Engine& engine, AutopilotSettings settings) : engine_(engine), settings_(settings) {}

bool Autopilot::inPlay() const {
    const GameManager* gm = GameManager::instance;
    return gm && VehicleController::active && !gm->islevelCompleted && !gm->islevelFail &&
           engine_.time().timeScale() > 0.0f;
}

void Autopilot::newLevel(GameManager& gm) {
    level_ = Ref<GameManager>(&gm);
    planner_.build(engine_, settings_.truckRadius, settings_.propMetres);
    target_.reset();
    avoid_.reset();
    stall_.reset();
    steering_.idle();
    sinceScan_ = sincePlan_ = 1e9f;
}

void Autopilot::beforeFrame() {
    // Frame time, not scaled: the autopilot looks at the screen even while the game stands still.
    const float dt = engine_.time().unscaledDeltaTime() > 0.0f ? engine_.time().unscaledDeltaTime() : 1.0f / 60.0f;
    sinceScan_ += dt;
    // The briefing and the introductions' pop-ups are closed as a player closes them.
    if (sinceScan_ >= settings_.scanSeconds &&
        ScreenButtons::press(engine_, {"GameManager.CloseTargetPanel", "GameManager.closePopUp"})) {
        sinceScan_ = 0.0f;
        return;
    }
    if (!inPlay()) {
        steering_.idle();
        return;
    }
    if (level_.get() != GameManager::instance) newLevel(*GameManager::instance);
    const Transform& t = VehicleController::active->transform();
    TruckView truck{t.position(), t.forward(), t.right(), VehicleController::active->speedKmh, clearAhead(t)};
    if (sinceScan_ >= settings_.scanSeconds) {
        sinceScan_ = 0.0f;
        truck.attackers = lookAround(truck);
        chooseTarget(truck);
        useBooster();
    }
    driveAtTarget(truck, dt);
}

float Autopilot::clearAhead(const Transform& t) const {
    // From the body's middle (above the crates): walls, containers, props; not the zombies, and
    // not the ground or a ramp met when the nose dips.
    Physics* physics = engine_.findService<Physics>();
    RaycastHit hit;
    const bool wall = physics && physics->raycastStatic(t.position(), t.forward(), settings_.lookMetres, hit) &&
                      hit.normal.y < settings_.wallNormalY;
    return wall ? hit.distance : settings_.lookMetres;
}

void Autopilot::watchStall(const TruckView& truck, bool resting, float dt) {
    avoidFor_ = std::max(0.0f, avoidFor_ - dt);
    if (avoidFor_ == 0.0f) avoid_.reset();
    if (!stall_.stalled(truck.position, resting, dt)) return;
    steering_.breakOut();
    avoid_ = target_;
    avoidFor_ = settings_.avoidSeconds;
    target_.reset();
    sinceScan_ = settings_.scanSeconds;  // another target at once
}

void Autopilot::useBooster() {
    // The upgraded truck's booster bar on the HUD: its button is pressed once the bar is full.
    const fillingscript* bar = fillingscript::instance;
    const GameManager* gm = GameManager::instance;
    if (bar && bar->value >= 1.0f && gm && !gm->isPowerEnable)
        ScreenButtons::press(engine_, {"GameManager.CarPowerEnable"});
}

void Autopilot::chooseTarget(const TruckView& truck) {
    Enemy* best = picker_.pick(engine_, truck, avoid_.get(), target_.get(),
                               [&](const glm::vec3& to) { return planner_.metres(truck.position, to); });
    if (best != target_.get()) {
        sincePlan_ = 1e9f;  // a new target needs its route at once
        targetHealth_ = best ? best->healthValue : 0.0f;
        touching_ = 0.0f;
    }
    target_ = Ref<Enemy>(best);
}

int Autopilot::lookAround(const TruckView& truck) {
    int attackers = 0;
    float harm = 0.0f;  // health a second the zombies in their attack pose take from a slow truck
    const Enemy* nearest = nullptr;
    float nearestMetres = settings_.escapeMetres;
    for (Enemy* e : engine_.liveComponentsOf<Enemy>()) {
        if (!e->Attcking || !TargetPicker::present(*e) || TargetPicker::isCarrier(*e)) continue;
        harm += TargetPicker::isDangerous(*e) ? settings_.dangerousHarm : settings_.walkerHarm;
        ++attackers;
        const float metres = glm::distance(e->transform().position(), truck.position);
        if (metres < nearestMetres) nearest = e, nearestMetres = metres;
    }
    steering_.underAttack(harm >= settings_.attackHarm);
    if (nearest && truck.speedKmh < settings_.escapeKmh) steering_.getAway(truck, nearest->transform().position());
    return attackers;
}

void Autopilot::watchContact(const TruckView& truck, const Enemy& e, float dt) {
    // A hit shows: the health bar drops. Touching for long without one is pushing it along.
    const bool hurt = e.healthValue < targetHealth_;
    targetHealth_ = e.healthValue;
    const glm::vec3 at = e.transform().position();
    touching_ = glm::distance(truck.position, at) < settings_.contactMetres ? touching_ + dt : 0.0f;
    if (hurt) {
        touching_ = 0.0f;
        steering_.hitTarget();
    } else if (touching_ >= settings_.pushSeconds) {
        touching_ = 0.0f;
        steering_.shakeOff(truck, at);
    }
}

void Autopilot::seekZombies(const TruckView& truck, float dt) {
    sincePlan_ += dt;
    if (sincePlan_ < settings_.replanSeconds) return;
    sincePlan_ = 0.0f;
    // On to the nearest place zombies walk or come from; without any, a wide circle: rolling,
    // never parked where zombies attack.
    const std::optional<glm::vec3> grounds = ZombieGrounds::nearest(engine_, truck.position, settings_.seekMetres);
    if (grounds) route_ = planner_.route(truck.position, *grounds);
    else route_ = {truck.position + truck.forward * 20.0f + truck.right * 8.0f};
}

void Autopilot::driveAtTarget(const TruckView& truck, float dt) {
    Enemy* e = target_.get();
    const TruckStatus* player = TruckStatus::instance;
    const bool down = e && TargetPicker::lyingDown(*e);
    watchStall(truck, down, dt);
    if (down) {
        engine_.input().scripted().hold(steering_.waitFor(truck, e->transform().position(), dt), 1);
        targetHealth_ = e->healthValue;
        return;
    }
    const bool diffuseOn = player && player->isDiffuseEnable;
    if (!e || !TargetPicker::worthHitting(*e, diffuseOn, TargetPicker::hitDamage(engine_))) {
        if (target_) sincePlan_ = 1e9f;
        target_.reset();
        seekZombies(truck, dt);
    } else {
        sincePlan_ += dt;
        motion_.see(*e, e->transform().position(), dt);
        const glm::vec3 goal = motion_.meet(truck.position);
        if (sincePlan_ >= settings_.replanSeconds) {
            sincePlan_ = 0.0f;
            route_ = planner_.route(truck.position, goal);
        }
        route_.back() = goal;
        watchContact(truck, *e, dt);
    }
    engine_.input().scripted().hold(steering_.drive(truck, route_, planner_.props(), dt), 1);
}

}  // namespace gh
