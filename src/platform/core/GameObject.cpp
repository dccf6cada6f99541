/*
 * Keeps an object's components and its active state, and reports changes in either to the engine.
 * A change of activity first refreshes the flags of the whole subtree, then calls the engine for
 * the objects whose state flipped, so callbacks see a settled hierarchy.
 */
#include "platform/core/GameObject.h"

#include <cstring>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace gh {

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(engine), transform_(*this) {}

GameObject::~GameObject() {
    // Components go first so their destructors can still read the object.
    components_.clear();
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    hierarchyChanged();
}

void GameObject::hierarchyChanged() {
    const Transform* p = transform_.parent();
    std::vector<GameObject*> changed;
    refreshActive(p ? p->gameObject().activeInHierarchy() : true, changed);
    // Parents before children, for activation and deactivation alike.
    for (GameObject* o : changed) engine_.activeChanged(*o, o->activeInHierarchy_);
}

// An object is active when it and its ancestors are switched on. A child switched off itself stays
// inactive when its parent comes on, so it is not listed.
void GameObject::refreshActive(bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) changed.push_back(this);
    activeInHierarchy_ = now;
    for (Transform* c : transform_.children()) c->gameObject().refreshActive(now, changed);
}

Component& GameObject::addComponent(std::unique_ptr<Component> c) {
    // Owner and list entry must be in place before componentAdded, which may run awake at once.
    c->owner_ = this;
    components_.push_back(std::move(c));
    Component& ref = *components_.back();
    engine_.componentAdded(ref);
    return ref;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (typeName == c->typeName()) return c.get();
    return nullptr;
}

void GameObject::sendMessage(std::string_view op, const Arg& arg) {
    // Walk by index: an operation may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        OpFinder finder(op);
        c->reflect(finder);
        // Components without the operation are passed over; each one that has it gets the call.
        if (const OpRef* found = finder.found()) found->call(*c, arg);
    }
}

}  // namespace gh

namespace gh {

// Called by compactLists after the engine has dropped its own pointers to these components.
void GameObject::removeDeadComponents() {
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return !c->alive(); });
}

}  // namespace gh
