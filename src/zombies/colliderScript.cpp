#include "zombies/colliderScript.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace {
constexpr const char* TruckTag = "Player";
}  // namespace

void colliderScript::reflect(gh::Reflect& r) {
    r.field("parent", parent);
    r.field("enemy", enemy);
}

// Room for a truck of several colliders, so a first contact in play allocates nothing. The trigger
// meets the truck only: the crowd around it and its own body never pair with it at all.
void colliderScript::awake() {
    inside_.reserve(4);
    for (auto& comp : gameObject().components())
        if (auto* c = dynamic_cast<gh::Collider*>(comp.get()); c && c->isTrigger) c->meetsTag = TruckTag;
}

void colliderScript::start() {
    if (parent) enemy = parent->getComponent<Enemy>();
}

// Only the truck's own colliders count, as if the trigger met nothing but the truck's layer: other
// zombies, carriers and props in reach make no attack.
bool colliderScript::isTruck(const gh::Collider& c) {
    if (c.gameObject().tag == TruckTag) return true;
    const gh::RigidBody* body = c.attachedRigidbody();
    return body && body->gameObject().tag == TruckTag;
}

void colliderScript::onTriggerEnter(gh::Collider& other) {
    if (!isTruck(other)) return;
    engine().log().info("tigr");
    if (std::find(inside_.begin(), inside_.end(), &other) == inside_.end()) inside_.emplace_back(other);
    refreshFlag();
}

void colliderScript::onTriggerExit(gh::Collider& other) {
    const auto it = std::find(inside_.begin(), inside_.end(), &other);
    if (it == inside_.end()) return;
    engine().log().info("tigr");
    inside_.erase(it);
    refreshFlag();
}

void colliderScript::update() {
    if (!inside_.empty() && forgetGone()) refreshFlag();
}

// A collider removed or switched off while inside leaves without an exit call.
bool colliderScript::forgetGone() {
    return std::erase_if(inside_, [](const gh::Ref<gh::Collider>& c) { return !c || !c->inWorld(); }) > 0;
}

void colliderScript::refreshFlag() {
    if (enemy) enemy->Attcking = !inside_.empty();
}
