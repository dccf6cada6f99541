#include "zombies/colliderScript.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

void colliderScript::reflect(gh::Reflect& r) {
    r.field("parent", parent);
    r.field("enemy", enemy);
}

// Room for a crowd around the zombie, so a first contact in play allocates nothing.
void colliderScript::awake() { inside_.reserve(4); }

void colliderScript::start() {
    if (parent) enemy = parent->getComponent<Enemy>();
}

void colliderScript::onTriggerEnter(gh::Collider& other) {
    engine().log().info("tigr");
    if (std::find(inside_.begin(), inside_.end(), &other) == inside_.end()) inside_.emplace_back(other);
    refreshFlag();
}

void colliderScript::onTriggerExit(gh::Collider& other) {
    engine().log().info("tigr");
    std::erase_if(inside_, [&](const gh::Ref<gh::Collider>& c) { return !c || c.get() == &other; });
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
