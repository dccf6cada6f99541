#pragma once
// Turns Bullet's contact manifolds into collision and trigger calls: one call per collider pair
// per step however many points it has, enter and exit by comparing with the step before.
#include <cstdint>
#include <vector>

#include "platform/physics/Collision.h"

class btDispatcher;
class btCollisionObject;
class btPersistentManifold;
class btManifoldPoint;

namespace gh {

class Collider;

class ContactTracker {
public:
    // Room for a crowded level's contacts from the start, so a new most-pairs-at-once allocates nothing.
    ContactTracker();
    void collect(btDispatcher& dispatcher);
    // Calls may deactivate or remove objects: parties that left the world are skipped.
    void deliver();
    // A collider left the world: its pairs end without an exit call.
    void forget(const Collider& c);
    // A collider joined the world or a body: the next step looks at every contact afresh.
    void collidersChanged() { touchingValid_ = false; }
    void clear();

private:
    struct RawPoint {
        glm::vec3 point, normalOnA;  // normal towards a
        float separation, impulse;
    };
    struct Pair {
        uint64_t key = 0;  // ids of a and b, a's first
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool split = false;  // its manifold mixes pairs: each point says whose it is
        int manifold = 0;
        std::vector<RawPoint> points;
    };
    // A pair as collected, in manifold order: the same list as the step before means no change.
    struct Seen {
        uint64_t key;
        bool trigger;
        bool operator==(const Seen&) const = default;
    };
    struct Known {
        uint64_t key;
        Collider* a;
        Collider* b;
        bool trigger;
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        bool trigger;
        uint32_t pair;  // index into pairs_ (enter, stay)
        Collider* a;
        Collider* b;
    };

    // Two objects with touching points, in manifold order.
    struct Touching {
        const btCollisionObject* o0;
        const btCollisionObject* o1;
        bool operator==(const Touching&) const = default;
    };

    static bool counts(const Collider* c0, const Collider* c1);
    bool scanTouching(btDispatcher& dispatcher);
    static RawPoint rawPoint(const btManifoldPoint& pt, bool swapped);
    void addPairs(const btPersistentManifold& man, int index);
    Pair& pairFor(Collider* a, Collider* b, size_t firstOfManifold);
    bool sameAsLastStep() const;
    void stayInTriggers();
    void fillPoints(btDispatcher& dispatcher);
    void mergeDuplicates();
    void diff();
    void fillCollision(Collision& out, const Pair& p, bool forA) const;
    void callCollision(Collider& self, Collider& other, const Collision& info, bool enter);
    void callTrigger(Collider& self, Collider& other, Kind kind);

    std::vector<Pair> pairs_;  // reused: only the first count_ are this step's
    size_t count_ = 0;
    std::vector<uint32_t> order_;
    std::vector<Seen> lastSeen_;
    bool lastValid_ = false;  // lastSeen_ is what known_ was made from
    // The same objects touching as the step before, none split, with no collider changes between:
    // the same pairs, found without looking at a collider.
    std::vector<Touching> touching_, lastTouching_;
    bool touchingValid_ = false;
    std::vector<Known> known_, next_;
    std::vector<Event> events_;
    Collision scratch_;
};

}  // namespace gh
