/*
 * Decides which pairs of objects Bullet's broadphase may form. Groups and masks are tested in both
 * directions first, then each side is asked whether it is a trigger bound to a tag that the other
 * side lacks.
 */
#include "platform/physics/PairFilter.h"

#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace gh {

namespace {

const btCollisionObject& objectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// The trigger on this object that meets one tag only, or null.
const Collider* choosyTrigger(const btCollisionObject& obj) {
    // The index has to be read before the cast: the user pointer is a Collider only under
    // ColliderObject.
    if (obj.getUserIndex() != BulletTags::ColliderObject) return nullptr;
    const auto* c = static_cast<const Collider*>(obj.getUserPointer());
    return c->isTrigger && !c->meetsTag.empty() ? c : nullptr;
}

bool collidersTagged(const Collider& c, const std::string& tag) {
    if (c.gameObject().tag == tag) return true;
    const RigidBody* body = c.attachedRigidbody();
    return body && body->gameObject().tag == tag;
}

// Whether any collider the object stands for, or its body, carries the tag.
bool carries(const btCollisionObject& obj, const std::string& tag) {
    if (obj.getUserIndex() == BulletTags::ColliderObject)
        return collidersTagged(*static_cast<const Collider*>(obj.getUserPointer()), tag);
    if (obj.getUserIndex() != BulletTags::BodyObject) return false;
    const auto& body = *static_cast<const RigidBody*>(obj.getUserPointer());
    if (body.gameObject().tag == tag) return true;
    // A body is one object to the broadphase, so a single tagged collider lets the whole of it
    // pair.
    for (const Collider* c : body.colliders())
        if (c->gameObject().tag == tag) return true;
    return false;
}

}  // namespace

// Both directions must agree. A trigger (group 16, mask 5) meets a kinematic body (group 4), but
// not a static collider (group 2), since 2 & 5 is 0; two triggers fail likewise, as 16 & 5 is 0.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    // Bullet's own test, which a filter callback replaces.
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
        !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
        return false;
    const btCollisionObject& o0 = objectOf(proxy0);
    const btCollisionObject& o1 = objectOf(proxy1);
    if (const Collider* t = choosyTrigger(o0); t && !carries(o1, t->meetsTag)) return false;
    if (const Collider* t = choosyTrigger(o1); t && !carries(o0, t->meetsTag)) return false;
    return true;
}

}  // namespace gh
