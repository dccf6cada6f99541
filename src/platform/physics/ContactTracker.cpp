/*
 * Compares the contact manifolds of a step with those of the step before and calls the components
 * on both sides. collect() first tries two cheap checks for "nothing changed"; when both fail it
 * gathers points, sorts and merges the pairs, and walks them against known_, the key-sorted pairs
 * still held as touching. The result is a list of events that deliver() then turns into calls.
 * Enter events of solid pairs index into pairs_, so deliver() has to run before the next
 * collect(). forget() and collidersChanged() invalidate the cheap checks when colliders come, go
 * or move between bodies.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace gh {

namespace {

// Bullet keeps points a little apart as well; only these count as touching.
constexpr float TouchSlop = 0.005f;
// Room made up front, so a steady level's frames do not allocate.
constexpr size_t PairsAtOnce = 256;
constexpr size_t PairPoints = 8;

// A body's childIndex is a place in its collider list; -1 or an index past the end gives the first
// collider. An object without one of our tags, or a body with no colliders, gives null.
Collider* colliderOf(const btCollisionObject* obj, int childIndex) {
    if (obj->getUserIndex() == BulletTags::ColliderObject) return static_cast<Collider*>(obj->getUserPointer());
    if (obj->getUserIndex() != BulletTags::BodyObject) return nullptr;
    const auto& list = static_cast<RigidBody*>(obj->getUserPointer())->colliders();
    if (list.empty()) return nullptr;
    return childIndex >= 0 && size_t(childIndex) < list.size() ? list[size_t(childIndex)] : list.front();
}

// A body of several colliders: each contact point says which one it touched.
bool isSplit(const btCollisionObject* obj) { return obj->getUserIndex2() == BulletTags::SplitObject; }

}  // namespace

ContactTracker::ContactTracker() {
    // These entries exist but are unused until count_ reaches them.
    pairs_.resize(PairsAtOnce);
    for (Pair& p : pairs_) p.points.reserve(PairPoints);
    order_.reserve(PairsAtOnce);
    lastSeen_.reserve(PairsAtOnce);
    known_.reserve(PairsAtOnce);
    next_.reserve(PairsAtOnce);
    // Twice the pairs, because every known pair may exit in the step where as many new ones enter.
    events_.reserve(2 * PairsAtOnce);
    touching_.reserve(PairsAtOnce);
    lastTouching_.reserve(PairsAtOnce);
}

// pairs_ keeps its entries and their point buffers. lastTouching_ is left as it is too, since
// touchingValid_ stops it from being compared.
void ContactTracker::clear() {
    count_ = 0;
    known_.clear();
    next_.clear();
    events_.clear();
    lastSeen_.clear();
    lastValid_ = false;
    touchingValid_ = false;
}

// Finds or starts this step's pair. The lower id goes first, so the key does not depend on
// Bullet's object order: ids 7 and 3 give a = 3, b = 7 and key 3 * 2^32 + 7. The search covers the
// current manifold's pairs only; the same pair from an earlier manifold stays separate until
// mergeDuplicates(). The returned reference holds until a later call grows pairs_.
ContactTracker::Pair& ContactTracker::pairFor(Collider* a, Collider* b, size_t firstOfManifold) {
    if (a->id_ > b->id_) std::swap(a, b);
    const uint64_t key = (uint64_t(a->id_) << 32) | b->id_;
    for (size_t i = firstOfManifold; i < count_; ++i)
        if (pairs_[i].key == key) return pairs_[i];
    if (count_ == pairs_.size()) {
        // A manifold holds up to four points; room for two keeps merged pairs from growing too.
        pairs_.emplace_back();
        pairs_.back().points.reserve(PairPoints);
    }
    Pair& p = pairs_[count_++];
    p.key = key;
    p.a = a;
    p.b = b;
    p.trigger = a->isTrigger || b->isTrigger;
    // Clearing keeps the buffer, so a reused entry does not allocate again.
    p.points.clear();
    return p;
}

// Lists the object pairs with at least one touching point, in manifold order. False means a split
// body is touching, and touching_ is then incomplete and must not be compared.
bool ContactTracker::scanTouching(btDispatcher& dispatcher) {
    touching_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* man = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        for (int i = 0; i < man->getNumContacts(); ++i) {
            if (man->getContactPoint(i).getDistance() > TouchSlop) continue;
            // The two objects alone do not say which child is touched, so an equal list could hide
            // a change from one child to another.
            if (isSplit(o0) || isSplit(o1)) return false;
            touching_.push_back({o0, o1});
            break;
        }
    }
    return true;
}

void ContactTracker::collect(btDispatcher& dispatcher) {
    // Bodies resting where they were (zombies on the ground) change nothing: only triggers hear.
    const bool whole = scanTouching(dispatcher);
    // touchingValid_ still describes the step before at this point; it takes this step's value
    // only after the comparison.
    const bool same = whole && touchingValid_ && touching_ == lastTouching_;
    // lastTouching_ now holds this step's list, and the old one is cleared by the next scan.
    touching_.swap(lastTouching_);
    touchingValid_ = whole;
    if (same) {
        stayInTriggers();
        return;
    }
    count_ = 0;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* man = dispatcher.getManifoldByIndexInternal(m);
        if (man->getNumContacts() > 0) addPairs(*man, m);
    }
    // The second check works on collider pairs, so it also catches steady contacts of split
    // bodies. known_ is still right then and no points are needed.
    if (sameAsLastStep()) {
        stayInTriggers();
        return;
    }
    // Points come before merging, because merging joins the point lists of equal pairs.
    fillPoints(dispatcher);
    mergeDuplicates();
    diff();
    // Saved in manifold order with duplicates still in, which is the form sameAsLastStep() sees
    // before any merging.
    lastSeen_.resize(count_);
    for (size_t i = 0; i < count_; ++i) lastSeen_[i] = {pairs_[i].key, pairs_[i].trigger};
    lastValid_ = true;
}

// Parts of one body do not collide with each other, and that includes a trigger sitting on the
// body. Two colliders without a body pass the second test, as null is not taken for a shared body.
bool ContactTracker::counts(const Collider* c0, const Collider* c1) {
    if (!c0 || !c1 || c0 == c1) return false;
    return !(c0->attachedRigidbody() && c0->attachedRigidbody() == c1->attachedRigidbody());
}

void ContactTracker::addPairs(const btPersistentManifold& man, int index) {
    const btCollisionObject* o0 = man.getBody0();
    const btCollisionObject* o1 = man.getBody1();
    // Pairs from here on belong to this manifold; pairFor() searches no further back.
    const size_t first = count_;
    // Most objects are one collider: then the whole manifold is one pair, resolved once.
    if (!isSplit(o0) && !isSplit(o1)) {
        Collider* c0 = colliderOf(o0, -1);
        Collider* c1 = colliderOf(o1, -1);
        if (!counts(c0, c1)) return;
        for (int i = 0; i < man.getNumContacts(); ++i) {
            if (man.getContactPoint(i).getDistance() > TouchSlop) continue;
            // One touching point is enough to record the pair; fillPoints() reads them all later
            // if they are needed.
            Pair& p = pairFor(c0, c1, first);
            p.split = false;
            p.manifold = index;
            return;
        }
        return;
    }
    for (int i = 0; i < man.getNumContacts(); ++i) {
        const btManifoldPoint& pt = man.getContactPoint(i);
        if (pt.getDistance() > TouchSlop) continue;
        // Each point names its child, so one manifold can yield several pairs, and several points
        // can lead to the same one.
        Collider* c0 = colliderOf(o0, pt.m_index0);
        Collider* c1 = colliderOf(o1, pt.m_index1);
        if (!counts(c0, c1)) continue;
        Pair& p = pairFor(c0, c1, first);
        p.split = true;
        p.manifold = index;
    }
}

// Order matters: the same pairs in another manifold order count as a change, which costs a full
// diff but produces no wrong calls.
bool ContactTracker::sameAsLastStep() const {
    if (!lastValid_ || count_ != lastSeen_.size()) return false;
    for (size_t i = 0; i < count_; ++i)
        if (Seen{pairs_[i].key, pairs_[i].trigger} != lastSeen_[i]) return false;
    return true;
}

// Solid pairs get no call while they stay. The pair index is a dummy 0, as deliver() uses just the
// two colliders for triggers.
void ContactTracker::stayInTriggers() {
    events_.clear();
    for (const Known& k : known_)
        if (k.trigger) events_.push_back({Kind::Stay, true, 0, k.a, k.b});
}

// Goes back to the manifolds by the index addPairs() stored, which holds because nothing changes
// the dispatcher's list within one collect().
void ContactTracker::fillPoints(btDispatcher& dispatcher) {
    for (size_t i = 0; i < count_; ++i) {
        Pair& p = pairs_[i];
        const btPersistentManifold& man = *dispatcher.getManifoldByIndexInternal(p.manifold);
        const btCollisionObject* o0 = man.getBody0();
        const btCollisionObject* o1 = man.getBody1();
        Collider* c0 = colliderOf(o0, -1);
        for (int k = 0; k < man.getNumContacts(); ++k) {
            const btManifoldPoint& pt = man.getContactPoint(k);
            if (pt.getDistance() > TouchSlop) continue;
            if (p.split) {
                c0 = colliderOf(o0, pt.m_index0);
                Collider* c1 = colliderOf(o1, pt.m_index1);
                // A split manifold also holds points of other pairs, and those are skipped here.
                if (!((c0 == p.a && c1 == p.b) || (c0 == p.b && c1 == p.a))) continue;
            }
            // When sorting by id put Bullet's second object in a, the normal has to be turned
            // round.
            p.points.push_back(rawPoint(pt, p.a != c0));
        }
    }
}

ContactTracker::RawPoint ContactTracker::rawPoint(const btManifoldPoint& pt, bool swapped) {
    const glm::vec3 normalOnA = toGlm(pt.m_normalWorldOnB);  // Bullet's points from B to A
    // The point lies halfway between the two surfaces: heights 0 and -0.02 give -0.01.
    return {(toGlm(pt.getPositionWorldOnA()) + toGlm(pt.getPositionWorldOnB())) * 0.5f,
            swapped ? -normalOnA : normalOnA, pt.getDistance(), pt.getAppliedImpulse()};
}

void ContactTracker::mergeDuplicates() {
    order_.resize(count_);
    for (size_t i = 0; i < count_; ++i) order_[i] = uint32_t(i);
    // Sorts indices rather than the pairs themselves, leaving pairs_ in manifold order for
    // lastSeen_. diff() needs the key order.
    std::sort(order_.begin(), order_.end(), [this](uint32_t x, uint32_t y) { return pairs_[x].key < pairs_[y].key; });
    // A pair can show up in several manifolds (compound children): fold them into one.
    size_t out = 0;
    // Equal keys are neighbours after the sort, and out counts the entries kept. Keys 5, 5, 9
    // leave two entries, the first holding the points of both fives.
    for (size_t i = 0; i < order_.size(); ++i) {
        if (out > 0 && pairs_[order_[out - 1]].key == pairs_[order_[i]].key) {
            auto& into = pairs_[order_[out - 1]].points;
            const auto& from = pairs_[order_[i]].points;
            into.insert(into.end(), from.begin(), from.end());
            continue;
        }
        order_[out++] = order_[i];
    }
    order_.resize(out);
}

// Walks two key-sorted lists side by side. With 3, 5, 8 known and 5, 9 touching now, it emits exit
// 3, nothing for 5 (stay if it is a trigger), exit 8 and enter 9. The pairs of this step then
// become known_, already in order for the next walk.
void ContactTracker::diff() {
    events_.clear();
    next_.clear();
    size_t k = 0;
    for (uint32_t idx : order_) {
        const Pair& p = pairs_[idx];
        while (k < known_.size() && known_[k].key < p.key) {
            events_.push_back({Kind::Exit, known_[k].trigger, 0, known_[k].a, known_[k].b});
            ++k;
        }
        const bool wasTouching = k < known_.size() && known_[k].key == p.key;
        if (wasTouching) ++k;
        if (p.trigger) events_.push_back({wasTouching ? Kind::Stay : Kind::Enter, true, idx, p.a, p.b});
        else if (!wasTouching) events_.push_back({Kind::Enter, false, idx, p.a, p.b});
        next_.push_back({p.key, p.a, p.b, p.trigger});
    }
    // What is left has keys above all of this step's pairs, so it has ended too.
    for (; k < known_.size(); ++k) events_.push_back({Kind::Exit, known_[k].trigger, 0, known_[k].a, known_[k].b});
    known_.swap(next_);
}

void ContactTracker::forget(const Collider& c) {
    // Erasing keeps the remaining pairs in key order, as diff() requires.
    std::erase_if(known_, [&](const Known& k) { return k.a == &c || k.b == &c; });
    // known_ no longer matches lastSeen_. A collider that moves into a body keeps its id, so an
    // unchanged list could otherwise pass as the same and the forgotten pair would get no new
    // enter.
    lastValid_ = false;
    touchingValid_ = false;
    // Calls still waiting in this step's list skip it through inWorld().
}

// Describes the pair from one side; the other side gets the opposite normal and relative velocity.
// A body falling at (0, -5, 0) onto static ground sees (0, -5, 0), while the ground sees (0, 5,
// 0).
void ContactTracker::fillCollision(Collision& out, const Pair& p, bool forA) const {
    Collider* self = forA ? p.a : p.b;
    Collider* other = forA ? p.b : p.a;
    out.collider = other;
    out.gameObject = &other->gameObject();
    out.rigidbody = other->attachedRigidbody();
    out.contacts.clear();
    out.impulse = 0.0f;
    for (const RawPoint& r : p.points) {
        out.contacts.push_back({r.point, forA ? r.normalOnA : -r.normalOnA, r.separation, r.impulse, self, other});
        out.impulse += r.impulse;
    }
    const glm::vec3 vSelf = self->attachedRigidbody() ? self->attachedRigidbody()->velocityBeforeStep() : glm::vec3(0);
    const glm::vec3 vOther = out.rigidbody ? out.rigidbody->velocityBeforeStep() : glm::vec3(0);
    out.relativeVelocity = vSelf - vOther;
}

// Both parties are called for each event. Calls may lead to forget(), which changes known_ but not
// events_, so the loop's list stays put.
void ContactTracker::deliver() {
    for (const Event& e : events_) {
        if (!e.a->inWorld() || !e.b->inWorld()) continue;
        if (e.trigger) {
            callTrigger(*e.a, *e.b, e.kind);
            callTrigger(*e.b, *e.a, e.kind);
            continue;
        }
        if (e.kind == Kind::Exit) {
            // scratch_ may still hold the contacts of an earlier enter, and an exit carries none.
            scratch_.contacts.clear();
            scratch_.impulse = 0.0f;
            scratch_.relativeVelocity = glm::vec3(0.0f);
            for (int side = 0; side < 2; ++side) {
                Collider& self = side == 0 ? *e.a : *e.b;
                Collider& other = side == 0 ? *e.b : *e.a;
                scratch_.collider = &other;
                scratch_.gameObject = &other.gameObject();
                scratch_.rigidbody = other.attachedRigidbody();
                callCollision(self, other, scratch_, false);
            }
            continue;
        }
        // Filled once for each side, since self, other and the normals swap.
        fillCollision(scratch_, pairs_[e.pair], true);
        callCollision(*e.a, *e.b, scratch_, true);
        fillCollision(scratch_, pairs_[e.pair], false);
        callCollision(*e.b, *e.a, scratch_, true);
    }
    // Emptied so that another deliver() without a collect() repeats nothing.
    events_.clear();
}

namespace {

// The collider's object, then its body's object when that is another one.
template <class Fn> void forEachReceiver(Collider& self, Collider& other, Fn&& call) {
    // When the body sits on the collider's own object the second target stays null, so its
    // components are not called twice.
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (RigidBody* b = self.attachedRigidbody(); b && &b->gameObject() != targets[0]) targets[1] = &b->gameObject();
    for (GameObject* obj : targets) {
        if (!obj) continue;
        // By index and re-checking: a call may add components or take either party out of the world.
        for (size_t i = 0; i < obj->components().size(); ++i) {
            if (!self.inWorld() || !other.inWorld()) return;
            Component& c = *obj->components()[i];
            if (c.isActiveAndEnabled()) call(c);
        }
    }
}

}  // namespace

// There is no stay for solid pairs, because diff() emits none for them.
void ContactTracker::callCollision(Collider& self, Collider& other, const Collision& info, bool enter) {
    forEachReceiver(self, other, [&](Component& c) {
        if (enter) c.onCollisionEnter(info);
        else c.onCollisionExit(info);
    });
}

void ContactTracker::callTrigger(Collider& self, Collider& other, Kind kind) {
    forEachReceiver(self, other, [&](Component& c) {
        switch (kind) {
            case Kind::Enter: c.onTriggerEnter(other); break;
            case Kind::Stay: c.onTriggerStay(other); break;
            case Kind::Exit: c.onTriggerExit(other); break;
        }
    });
}

}  // namespace gh
