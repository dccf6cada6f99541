/*
 * Ties a name, a transform and a set of owned components into one node of the scene tree.
 * Component lookups walk components_ directly and reach other objects through the transform's
 * parent and children. Downward searches skip inactive branches unless told otherwise, while the
 * upward search ignores activity. The life token inherited from Object lets a Ref notice that the
 * object is gone, even while its memory still exists.
 */
#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentCast.h"
#include "platform/core/Reflect.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace gh {

class Component;
class Engine;

class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag;
    int layer = 0;
    // Survives scene loads (set on root objects).
    bool keepAcrossScenes = false;

    Engine& engine() const { return engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    bool isDestroying() const { return destroying_; }
    // Created: its components have had awake().
    bool born() const { return born_; }

    template <class T> T& addComponent() {
        // T is built before it is attached, so its constructor runs without knowing its
        // GameObject. The reference is taken first because c is empty after the move, while the
        // component itself keeps its heap address.
        auto c = std::make_unique<T>();
        T& ref = *c;
        addComponent(std::move(c));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* getComponent(std::string_view typeName) const;

    template <class T> T* getComponent() const {
        // Returns the first match in components_ order, so with several components of type T the
        // later ones are only reachable through getComponentsInChildren() or components().
        for (auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const {
        // The walk starts at this object, so its own component wins over an ancestor's.
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }

    // Runs the named operation on every component that exposes it; none is fine.
    void sendMessage(std::string_view op, const Arg& arg = {});

    // Engine internals.
    void hierarchyChanged();
    void markBorn() { born_ = true; }
    void markDestroying() { destroying_ = true; }
    // Makes existing Refs read as empty without freeing the object. A Ref made afterwards is empty
    // too, since it shares the same token.
    void kill() { markDead(); }
    void removeDeadComponents();

private:
    void refreshActive(bool parentActive, std::vector<GameObject*>& changed);

    Engine& engine_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool born_ = false;
    bool destroying_ = false;
};

// Game fields are optional references: an empty one is skipped, as a missing reference stops quietly.
inline void setActive(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->setActive(on);
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole branch, its children included.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* c = getComponent<T>()) return c;
    // Depth first: the first child's entire subtree is searched before the second child.
    for (Transform* ch : transform_.children())
        if (T* c = ch->gameObject().getComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto& c : components_)
        if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    // Results keep tree order: this object's matches, then each child's branch in turn. With
    // children A and B, and A1 under A, the order is self, A, A1, B.
    for (Transform* ch : transform_.children()) {
        auto sub = ch->gameObject().getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

}  // namespace gh
