#include "autopilot/TargetPicker.h"

#include <glm/geometric.hpp>
#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "truck/PlayerController.h"
#include "zombies/PowerUpZombie.h"
#include "zombies/ZombieMovement.h"

namespace gh {

namespace {

bool present(const Enemy& e) {
    return e.isActiveAndEnabled() && !e.gameObject().isDestroying() && !e.isdead;
}

}  // namespace

bool TargetPicker::isDangerous(const Enemy& e) {
    return e.Ztype == ZombieType::BlasterZ || e.Ztype == ZombieType::DeformZ || e.Ztype == ZombieType::FireZ;
}

bool TargetPicker::isCarrier(const Enemy& e) { return int(e.Ztype) <= int(ZombieType::DiffusePZ); }

bool TargetPicker::worthHitting(const Enemy& e, bool diffuseOn) {
    if (!present(e)) return false;
    if (isCarrier(e)) {
        const auto* c = dynamic_cast<const PowerUpZombie*>(&e);
        return c && !c->powerUpCollectd;
    }
    // A walker lying down takes no hit until it is up again.
    if (lyingDown(e)) return false;
    return !isDangerous(e) || diffuseOn;
}

bool TargetPicker::lyingDown(const Enemy& e) {
    const auto* w = dynamic_cast<const ZombieMovement*>(&e);
    return w && present(e) && w->isinComa;
}

Enemy* TargetPicker::pick(Engine& engine, const glm::vec3& truck) const {
    const PlayerController* player = PlayerController::instance;
    const bool diffuseOn = player && player->isDiffuseEnable;
    const bool hurt = player && player->maxhealth > 0.0f && player->health < player->maxhealth * settings_.lowHealth;
    bool dangerLeft = false;
    for (Component* c : engine.liveComponents())
        if (auto* e = dynamic_cast<Enemy*>(c); e && present(*e) && isDangerous(*e)) dangerLeft = true;

    Enemy* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Component* c : engine.liveComponents()) {
        auto* e = dynamic_cast<Enemy*>(c);
        const bool down = e && lyingDown(*e) && (!isDangerous(*e) || diffuseOn);
        if (!e || (!down && !worthHitting(*e, diffuseOn))) continue;
        // Near, and with few hits left: finishing a zombie off counts, spreading hits does not.
        float score = glm::distance(e->transform().position(), truck) * (1.0f + std::max(0.0f, e->healthValue));
        if (down) score *= settings_.lyingDownFactor;
        // The diffuse power first when only it opens the dangerous ones, then the dangerous ones
        // while it lasts; health first when low.
        if (e->Ztype == ZombieType::DiffusePZ && dangerLeft && !diffuseOn) score *= 0.1f;
        else if (isDangerous(*e)) score *= 0.1f;  // only while the power lasts
        else if (e->Ztype == ZombieType::HealthPZ && hurt) score *= 0.2f;
        else if (isCarrier(*e)) score *= 0.7f;
        if (score < bestScore) bestScore = score, best = e;
    }
    return best;
}

}  // namespace gh
