#include "platform/core/Engine.h"

#include <algorithm>

namespace gh {

// The scene manager takes the log and the scheduler takes the clock, so both must stay declared
// ahead of their users in the class: members are built in declaration order.
Engine::Engine(uint64_t seed) : random_(seed), scenes_(log_), scheduler_(time_) {}

Engine::~Engine() {
    // Game statics are cleared in onDestroy: give every live component its call.
    std::vector<GameObject*> roots;
    // Gathered before any callback runs, since an onDestroy that creates an object would grow
    // objects_ under this loop.
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    for (GameObject* r : roots)
        if (r->alive()) destroyNow(*r);
    // Objects are freed before services, so a component's destructor can still reach a service.
    objects_.clear();
    for (auto& s : services_) s.reset();
}

void Engine::install(ServiceSlot slot, std::unique_ptr<Service> service) {
    auto& at = services_[size_t(slot)];
    // The old pointer leaves the order list before the assignment below frees its service. The
    // list is then rebuilt from the slots, so services run in slot order, whatever order they were
    // installed in.
    if (at) std::erase(serviceOrder_, at.get());
    at = std::move(service);
    serviceOrder_.clear();
    for (auto& s : services_)
        if (s) serviceOrder_.push_back(s.get());
}

// ---- the frame -------------------------------------------------------------------------

void Engine::frame(int64_t unscaledTicks) {
    busy_ = true;
    const int physicsSteps = time_.beginFrame(unscaledTicks);
    warnOfDroppedTime();
    for (Service* s : serviceOrder_) s->readInput(*this);
    runPendingStarts();
    for (int i = 0; i < physicsSteps; ++i)
        for (Service* s : serviceOrder_) s->fixedStep(*this);
    for (Service* s : serviceOrder_) s->stepAgents(*this, time_.deltaTime());
    runUpdates();
    scheduler_.runDue();
    runDelayedDestroys();
    for (Service* s : serviceOrder_) s->stepTweens(*this, time_.deltaTime());
    runLateUpdates();
    for (Service* s : serviceOrder_) s->draw(*this);
    processRemovals();
    for (Service* s : serviceOrder_) s->endFrame(*this);
    // A load requested during this frame happens now, so the new scene is whole before the next frame.
    applyPendingLoad();
    for (Service* s : serviceOrder_) s->frameEnded(*this);
    busy_ = false;
}

// Once for each stretch of frames too long to step whole, not once a frame of it.
void Engine::warnOfDroppedTime() {
    const bool dropping = time_.droppedSeconds() > 0.0;
    if (dropping && !droppingTime_)
        log_.warning("a frame of " + toLogText(time_.droppedSeconds() + time_.deltaTime()) + " s ran " +
                     std::to_string(Time::MaxStepsPerFrame) + " physics steps; the rest of its time is dropped");
    droppingTime_ = dropping;
}

void Engine::runPendingStarts() {
    // Walk by index: a start may create objects whose starts then run in this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        // Cleared before the checks: a component skipped here as inactive must be able to enter
        // the queue again through enable.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;  // queued again when enabled
        // Set before the call, so a start that turns its own component off and on again does not
        // queue a second start.
        c->started_ = true;
        c->start();
    }
    pendingStarts_.clear();
}

void Engine::refresh(CallList& list, bool Component::*none) const {
    if (list.version == componentsVersion_ && !list.thinned) return;
    list.items.clear();
    for (Component* c : components_)
        if (!(c->*none)) list.items.push_back(c);
    list.version = componentsVersion_;
    list.thinned = false;
}

// Components made during the pass wait for the next frame, as they are not on the list yet;
// the list itself is only made again before a pass, never during one.
void Engine::runUpdates() {
    refresh(updaters_, &Component::noUpdate_);
    const size_t n = updaters_.items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_.items[i];
        if (c->noUpdate_ || !c->started_ || !c->isActiveAndEnabled()) continue;
        c->update();
        if (c->noUpdate_) updaters_.thinned = true;
    }
}

void Engine::runLateUpdates() {
    refresh(lateUpdaters_, &Component::noLateUpdate_);
    const size_t n = lateUpdaters_.items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters_.items[i];
        if (c->noLateUpdate_ || !c->started_ || !c->isActiveAndEnabled()) continue;
        c->lateUpdate();
        if (c->noLateUpdate_) lateUpdaters_.thinned = true;
    }
}

void Engine::runDelayedDestroys() {
    if (delayedDestroy_.empty()) return;
    const int64_t now = time_.ticks();
    for (auto& d : delayedDestroy_)
        if (d.obj && d.due <= now) {
            // Without a delay, destroy marks and queues but runs no callback and adds nothing to
            // delayedDestroy_, so this loop's iterators stay valid.
            destroy(*d.obj);
            d.obj.reset();
        }
    // Also drops entries whose object was removed some other way before its time came.
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.obj; });
}

void Engine::processRemovals() {
    // Removals may queue more removals (onDestroy destroying others): loop until none are left.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // Taken out of the member first, so a destroy called from a callback lands in an empty
        // queue and is handled by the next round instead of changing the list being walked.
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : objs)
            if (r) destroyNow(*r);
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& r : comps)
            if (r) destroyComponentNow(*r);
    }
    compactLists();
}

// ---- scenes ----------------------------------------------------------------------------

bool Engine::applyPendingLoad() {
    auto pending = scenes_.takePending();
    if (!pending) return false;
    const std::string name = *pending;
    lastLoadError_.clear();
    if (!scenes_.loader()) {
        lastLoadError_ = "no scene loader for \"" + name + "\"";
        log_.error(lastLoadError_);
        return false;
    }
    // The old scene's roots, taken before the new scene's objects exist; never-active ones included.
    std::vector<Ref<GameObject>> old;
    for (auto& o : objects_)
        if (!o->transform().parent()) old.emplace_back(o.get());
    // The new objects stay uncreated while the old scene is torn down, so the old onDestroy calls
    // run before any new awake. If the loader fails, the batch is dropped and the old scene
    // carries on.
    beginBatch();
    std::string error;
    if (!scenes_.loader()(*this, name, error)) {
        abandonBatch();
        lastLoadError_ = error;
        log_.error(error);
        return false;
    }
    // The old scene goes, kept objects stay.
    for (auto& o : old)
        if (o && !o->keepAcrossScenes && !o->transform().parent()) destroyNow(*o);
    compactLists();
    for (Service* s : serviceOrder_) s->sceneLeft(*this);
    // Set before endBatch, so an awake that asks for the active scene gets the new one.
    scenes_.setActive(name);
    endBatch();
    for (Service* s : serviceOrder_) s->sceneLoaded(*this);
    // Starts run before the scene's first frame.
    runPendingStarts();
    return true;
}

bool Engine::loadSceneNow(const std::string& name) {
    if (!scenes_.load(name)) {
        lastLoadError_ = "unknown scene \"" + name + "\"";
        return false;
    }
    // Inside a frame the lists being walked must not change under it: the load waits for the frame's end.
    if (busy_) return true;
    // Guards a load outside a frame in the same way frame() guards its own: a nested request is
    // recorded, not run inside this one.
    busy_ = true;
    const bool loaded = applyPendingLoad();
    busy_ = false;
    return loaded;
}

// ---- objects ---------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, Transform* parent) {
    // The object is in objects_ from here on, even while a batch holds back its creation. One that
    // starts inactive is created later, by activeChanged.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& obj = *objects_.back();
    if (batchDepth_ > 0) {
        batch_.push_back(Ref<GameObject>(obj));
        if (parent) obj.transform().setParent(parent, false);
        return obj;
    }
    if (parent) obj.transform().setParent(parent, false);
    if (obj.activeInHierarchy()) bring(obj);
    return obj;
}

void Engine::beginBatch() {
    ++batchDepth_;
    // Remembers where this batch's objects begin. If an outer batch already holds 3, the inner one
    // starts at index 3.
    batchStarts_.push_back(batch_.size());
}

void Engine::endBatch() {
    assert(batchDepth_ > 0);
    batchStarts_.pop_back();
    // An inner batch leaves its objects in batch_ for the outermost one to create.
    if (--batchDepth_ > 0) return;
    // Moved out because an awake may open a batch of its own, which needs batch_ empty.
    auto made = std::move(batch_);
    batch_.clear();
    for (auto& r : made)
        if (r && !r->transform().parent()) bring(*r);
    // Objects parented under already-created objects.
    for (auto& r : made)
        if (r && r->transform().parent() && !r->born() && r->activeInHierarchy() &&
            r->transform().parent()->gameObject().born())
            bring(*r);
}

void Engine::abandonBatch() {
    assert(batchDepth_ > 0);
    --batchDepth_;
    // Only this batch's objects: an enclosing batch (a scene being made) keeps its own.
    const auto start = batch_.begin() + std::ptrdiff_t(batchStarts_.back());
    batchStarts_.pop_back();
    // With 5 objects recorded and a start of 3, this takes the last 2 and leaves the first 3 to
    // the enclosing batch.
    std::vector<Ref<GameObject>> made(start, batch_.end());
    batch_.erase(start, batch_.end());
    std::vector<GameObject*> dropped;
    for (auto& r : made)
        if (GameObject* o = r.get()) {
            for (auto& c : o->components()) c->markDead();
            o->kill();
            dropped.push_back(o);
        }
    // Unparent only once all are dead: an unparented child would otherwise become active and be created.
    for (GameObject* o : dropped) o->transform().setParent(nullptr, false);
    // Only the batch's own objects: others removed this frame still have components in the lists.
    std::sort(dropped.begin(), dropped.end());
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
        return std::binary_search(dropped.begin(), dropped.end(), o.get());
    });
}

// Parents come before their children in the result. Callers walk this snapshot, so callbacks may
// reparent objects without disturbing the walk.
void Engine::collectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (Transform* c : root.transform().children()) collectSubtree(c->gameObject(), out);
}

void Engine::bring(GameObject& root) {
    std::vector<GameObject*> tree;
    collectSubtree(root, tree);
    for (GameObject* o : tree) {
        // Checked again for each object, because an awake earlier in the walk may have deactivated
        // or destroyed this one. An inactive object is left unborn until activeChanged brings it.
        if (!o->alive() || o->born() || o->isDestroying() || !o->activeInHierarchy()) continue;
        // Marked before the awakes, so a component added by one of them is awakened at once
        // through componentAdded; the loop then meets it again and the guards make that a no-op.
        o->markBorn();
        // By index: awake may add components.
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            awaken(c);
            if (c.enabled() && o->activeInHierarchy()) enable(c);
        }
    }
}

void Engine::awaken(Component& c) {
    if (c.awoken_ || c.destroying_) return;
    // The flag goes up before awake so a nested call cannot run it twice. The version change makes
    // liveComponentsOf rebuild its lists.
    c.awoken_ = true;
    components_.push_back(&c);
    ++componentsVersion_;
    c.awake();
}

void Engine::enable(Component& c) {
    if (c.enableCalled_ || c.destroying_) return;
    c.enableCalled_ = true;
    c.onEnable();
    // Queued after onEnable, once at most until the queue handles it. If onEnable turned the
    // component off again, runPendingStarts skips it and the next enable queues it anew.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.push_back(Ref<Component>(c));
    }
}

void Engine::disable(Component& c) {
    // Sequences stop even when the component itself was already disabled (they outlive that).
    scheduler_.stopSequences(c);
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.onDisable();
}

void Engine::componentAdded(Component& c) {
    GameObject& o = c.gameObject();
    // On an unborn object the component waits for bring, on an inactive one for activeChanged.
    if (!o.born() || !o.activeInHierarchy()) return;
    awaken(c);
    if (c.enabled() && o.activeInHierarchy()) enable(c);
}

void Engine::componentEnabledChanged(Component& c) {
    // Nothing to call while the object is inactive: activeChanged reads the flag when the object
    // comes back.
    if (!c.gameObject().born() || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled()) {
        awaken(c);
        enable(c);
    } else if (c.enableCalled_) {
        c.enableCalled_ = false;  // sequences keep running when only the component is disabled
        c.onDisable();
    }
}

void Engine::activeChanged(GameObject& obj, bool nowActive) {
    if (!obj.born()) {
        // First activation creates the object. In a batch that is left to endBatch, and under an
        // unborn parent to the parent's own bring, which covers the subtree.
        if (nowActive && batchDepth_ == 0) {
            const Transform* p = obj.transform().parent();
            if (!p || p->gameObject().born()) bring(obj);
        }
        return;
    }
    for (size_t i = 0; i < obj.components().size(); ++i) {
        Component& c = *obj.components()[i];
        if (nowActive) {
            awaken(c);  // added while the object was inactive
            if (c.enabled()) enable(c);
        } else {
            disable(c);
        }
    }
}

GameObject* Engine::instantiate(const std::string& prefab, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
    if (!prefabSource_) {
        log_.error("no prefab source for \"" + prefab + "\"");
        return nullptr;
    }
    // The batch keeps awake from running until parent, position and rotation are set. Inside an
    // outer batch the returned root is still unborn.
    beginBatch();
    std::string error;
    GameObject* root = prefabSource_(*this, prefab, error);
    if (!root) {
        abandonBatch();
        log_.error(error);
        return nullptr;
    }
    if (parent) root->transform().setParent(parent, false);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    endBatch();
    return root;
}

void Engine::destroy(GameObject& obj, float delay) {
    if (delay > 0.0f) {
        // Nothing is marked yet: the object lives normally until runDelayedDestroys finds it due.
        delayedDestroy_.push_back({Ref<GameObject>(obj), time_.ticks() + Time::toTicks(delay)});
        return;
    }
    if (obj.isDestroying()) return;
    std::vector<GameObject*> tree;
    collectSubtree(obj, tree);
    // The whole subtree is marked now, so its components get no further updates and lookups pass
    // over it, though the callbacks wait for processRemovals. Only the root is queued.
    for (GameObject* o : tree) {
        o->markDestroying();
        for (auto& c : o->components()) c->destroying_ = true;
    }
    pendingDestroy_.push_back(Ref<GameObject>(obj));
}

void Engine::destroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    pendingComponentDestroy_.push_back(Ref<Component>(c));
}

void Engine::destroyNow(GameObject& obj) {
    std::vector<GameObject*> tree;
    collectSubtree(obj, tree);
    // Marked first: unparenting below may activate a never-created child, which must stay uncreated.
    for (GameObject* o : tree) o->markDestroying();
    // Callbacks below may remove objects of this tree, so each is reached through a Ref that is
    // tested before use.
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& r : refs)
        if (r)
            for (size_t i = 0; i < r->components().size(); ++i) disable(*r->components()[i]);
    for (auto& r : refs)
        if (r)
            for (size_t i = 0; i < r->components().size(); ++i) {
                Component& c = *r->components()[i];
                c.destroying_ = true;
                // Runs after the whole tree was disabled, and only for components that had their
                // awake.
                if (c.awoken_ && c.alive()) c.onDestroy();
            }
    if (obj.alive()) obj.transform().setParent(nullptr, false);
    std::vector<GameObject*> dying;
    for (auto& r : refs)
        if (GameObject* o = r.get()) {
            for (auto& c : o->components()) {
                // Cancelled after the callbacks, so calls scheduled from onDestroy go too; a
                // scheduled call holds a plain pointer to its component.
                scheduler_.cancelInvoke(*c, nullptr);
                scheduler_.stopSequences(*c);
                c->markDead();
            }
            o->kill();
            dying.push_back(o);
        }
    // Callbacks above may have moved objects in or out of the tree: a live parent must not keep a
    // freed child, and a live object now under a removed one goes with it.
    for (GameObject* o : dying) {
        if (Transform* p = o->transform().parent(); p && p->gameObject().alive()) o->transform().setParent(nullptr, false);
        // Copied, since destroyNow unparents the child and so changes the list. The recursion ends
        // because objects already killed are skipped.
        const std::vector<Transform*> children = o->transform().children();
        for (Transform* c : children)
            if (c->gameObject().alive()) destroyNow(c->gameObject());
    }
    listsDirty_ = true;
}

void Engine::destroyComponentNow(Component& c) {
    disable(c);
    if (c.awoken_) c.onDestroy();
    // Cleared again after disable, because onDisable or onDestroy may have scheduled something
    // new.
    scheduler_.cancelInvoke(c, nullptr);
    scheduler_.stopSequences(c);
    c.markDead();
    listsDirty_ = true;
}

void Engine::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    // The plain pointers go first, while the components they point to still exist; the following
    // steps free those. Raising the version keeps liveComponentsOf from handing out its old
    // pointers.
    std::erase_if(components_, [](Component* c) { return !c->alive(); });
    ++componentsVersion_;
    for (auto& o : objects_) o->removeDeadComponents();
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
}

// ---- lookups ---------------------------------------------------------------------------

GameObject* Engine::find(std::string_view nameOrPath) const {
    // For "HUD/Timer", first is "HUD" and the rest, "Timer", is looked up below each match.
    // Without a slash, first is the whole name.
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (auto& o : objects_) {
        if (!o->activeInHierarchy() || o->isDestroying() || o->name != first) continue;
        if (slash == std::string_view::npos) return o.get();
        Transform* t = o->transform().find(nameOrPath.substr(slash + 1));
        // If this match lacks the path, the search moves on to the next object of the same name.
        if (t && t->gameObject().activeInHierarchy() && !t->gameObject().isDestroying()) return &t->gameObject();
    }
    return nullptr;
}

// With several matches, the one created earliest wins.
GameObject* Engine::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->isDestroying() && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->isDestroying() && o->tag == tag) out.push_back(o.get());
    return out;
}

}  // namespace gh
