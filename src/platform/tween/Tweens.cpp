/*
 * Keeps tweens in reusable slots and moves them on once per step. The public makers fill a slot
 * through create() and pass it to launch(), which reads the start values and returns a handle
 * holding an id. advance() walks the creation order, and stepOne() runs the clock, applies the
 * result and makes the calls. Ending a tween only marks its slot dead; the slot stays in the order
 * until the sweep at the end of advance() frees it, so loops over the order must check live.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"

namespace gh {

namespace {

// Enough for a busy menu; the lists only grow when more tweens run at once than ever before.
constexpr size_t ReservedTweens = 128;

// Generation in the high half, slot in the low: slot 5 in generation 2 gives 0x0000000200000005.
TweenId makeId(uint32_t slot, uint32_t generation) { return (TweenId(generation) << 32) | slot; }
uint32_t slotOf(TweenId id) { return uint32_t(id & 0xffffffffu); }
uint32_t generationOf(TweenId id) { return uint32_t(id >> 32); }

}  // namespace

Tweens::Tweens() {
    slots_.reserve(ReservedTweens);
    free_.reserve(ReservedTweens);
    order_.reserve(ReservedTweens);
}

// The returned reference holds only until slots_ next grows, so a caller must finish with it
// before anything else can create a tween.
Tween& Tweens::create(TweenKind kind, GameObject& obj, float duration, TweenId& id) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Tween& t = slots_[slot];
    t.reset();
    // A new generation for each use makes ids from the slot's earlier tweens fail in find().
    if (++t.generation == 0) t.generation = 1;  // 0 would make id 0 for slot 0
    t.live = true;
    t.kind = kind;
    t.object = obj;
    t.curve = DefaultEase;
    t.durationTicks = tweenTicks(obj, duration, "duration");
    order_.push_back(slot);
    id = makeId(slot, t.generation);
    return t;
}

TweenHandle Tweens::move(GameObject& obj, const glm::vec3& to, float duration, TweenSpace space) {
    TweenId id;
    Tween& t = create(TweenKind::Move, obj, duration, id);
    t.space = space;
    t.to = to;
    return launch(id);
}

TweenHandle Tweens::moveAxis(GameObject& obj, TweenAxis axis, float to, float duration, TweenSpace space) {
    TweenId id;
    Tween& t = create(TweenKind::Move, obj, duration, id);
    t.space = space;
    t.axis = int(axis);
    // Only this component of the target is set; apply() ignores the other two for a single-axis
    // move.
    t.to[t.axis] = to;
    return launch(id);
}

TweenHandle Tweens::moveFrom(GameObject& obj, const glm::vec3& from, float duration, TweenSpace space) {
    TweenId id;
    Tween& t = create(TweenKind::Move, obj, duration, id);
    Transform& tr = obj.transform();
    t.space = space;
    t.fromFixed = true;
    t.from = from;
    if (space == TweenSpace::World) {
        // The present position must be read as the target before the object is put at from, or the
        // tween would go nowhere.
        t.to = tr.position();
        tr.setPosition(from);
    } else {
        t.to = tr.localPosition();
        tr.setLocalPosition(from);
    }
    return launch(id);
}

TweenHandle Tweens::scale(GameObject& obj, const glm::vec3& to, float duration) {
    TweenId id;
    Tween& t = create(TweenKind::Scale, obj, duration, id);
    t.to = to;
    return launch(id);
}

TweenHandle Tweens::scaleFrom(GameObject& obj, const glm::vec3& from, float duration) {
    TweenId id;
    Tween& t = create(TweenKind::Scale, obj, duration, id);
    t.fromFixed = true;
    t.from = from;
    // As in moveFrom, the target is read before the scale is overwritten.
    t.to = obj.transform().localScale();
    obj.transform().setLocalScale(from);
    return launch(id);
}

TweenHandle Tweens::rotateTo(GameObject& obj, const glm::vec3& eulerDegrees, float duration, TweenSpace space) {
    TweenId id;
    Tween& t = create(TweenKind::RotateEuler, obj, duration, id);
    t.space = space;
    // These are the angles as given; begin() changes them to the short way round once the start is
    // known.
    t.to = eulerDegrees;
    return launch(id);
}

TweenHandle Tweens::rotateTo(GameObject& obj, const glm::quat& to, float duration, TweenSpace space) {
    TweenId id;
    Tween& t = create(TweenKind::RotateQuat, obj, duration, id);
    t.space = space;
    t.toRotation = glm::normalize(to);
    return launch(id);
}

TweenHandle Tweens::rotateBy(GameObject& obj, const glm::vec3& axis, float degrees, float duration,
                             TweenSpace space) {
    TweenId id;
    Tween& t = create(TweenKind::RotateBy, obj, duration, id);
    t.space = space;
    const float len = glm::length(axis);
    // An axis too short to normalise falls back to +Y instead of dividing by nearly zero.
    t.rotationAxis = len > 1e-6f ? axis / len : glm::vec3(0, 1, 0);
    t.degrees = degrees;
    return launch(id);
}

TweenHandle Tweens::value(GameObject& obj, float from, float to, float duration) {
    TweenId id;
    Tween& t = create(TweenKind::Value, obj, duration, id);
    t.fromValue = from;
    t.toValue = to;
    return launch(id);
}

TweenHandle Tweens::path(GameObject& obj, std::span<const glm::vec3> points, float duration, TweenSpace space) {
    TweenId id;
    Tween& t = create(TweenKind::Path, obj, duration, id);
    t.space = space;
    t.path.assign(points);
    if (points.empty()) {
        obj.engine().log().warning("tween path with no points on " + obj.name);
        // The tween is ended before launch(), which then finds nothing to begin. The caller still
        // gets a handle, one that reports not running.
        end(slotOf(id));
    }
    return launch(id);
}

void Tweens::lookUpdate(GameObject& obj, const glm::vec3& target, float smoothTime, TweenSpace space) {
    if (obj.isDestroying()) return;
    Transform& t = obj.transform();
    const float dt = obj.engine().time().deltaTime();
    glm::vec3 dir = target - t.position();
    // With no time passed nothing turns, even at a smoothTime of 0. A target at the object's own
    // position gives no direction to face.
    if (dt <= 0.0f || glm::dot(dir, dir) < 1e-12f) return;
    // Exponential closing makes the result independent of frame rate for a still target. With
    // smoothTime 0.2, one step of 0.1 s covers about 39% of the turn, the same as two steps of
    // 0.05 s. A smoothTime of 0 or less snaps at once.
    const float share = smoothTime > 0.0f ? 1.0f - std::exp(-dt / smoothTime) : 1.0f;
    if (space == TweenSpace::Local && t.parent()) {
        // The direction goes into the parent's space because a local rotation is measured there;
        // it is normalised again since facingRotation needs unit length.
        dir = glm::normalize(t.parent()->inverseTransformDirection(dir));
        t.setLocalRotation(glm::normalize(glm::slerp(t.localRotation(), facingRotation(dir), share)));
    } else {
        t.setRotation(glm::normalize(glm::slerp(t.rotation(), facingRotation(glm::normalize(dir)), share)));
    }
}

TweenHandle Tweens::launch(TweenId id) {
    if (Tween* t = find(id)) {
        t->begin();
        // Marks the start values as read, so advanceOne() does not read them again unless this
        // flag has been cleared.
        t->captured = true;
    }
    return TweenHandle(this, id);
}

Tween* Tweens::find(TweenId id) {
    const uint32_t slot = slotOf(id);
    if (id == 0 || slot >= slots_.size()) return nullptr;
    Tween& t = slots_[slot];
    // Both checks are needed: live rejects an ended tween whose slot is not yet reused, and the
    // generation rejects an id whose slot now holds another tween.
    return t.live && t.generation == generationOf(id) ? &t : nullptr;
}

const Tween* Tweens::find(TweenId id) const { return const_cast<Tweens*>(this)->find(id); }

bool Tweens::running(TweenId id) const { return find(id) != nullptr; }

bool Tweens::isTweening(const GameObject& obj) const {
    for (uint32_t slot : order_)
        if (slots_[slot].live && slots_[slot].object == &obj) return true;
    return false;
}

void Tweens::cancel(TweenId id) {
    // An old id fails in find(), so it cannot end a later tween in the same slot.
    if (find(id)) end(slotOf(id));
}

void Tweens::cancel(const GameObject& obj) {
    for (uint32_t slot : order_)
        if (slots_[slot].live && slots_[slot].object == &obj) end(slot);
}

void Tweens::setPaused(const GameObject& obj, bool paused) {
    for (uint32_t slot : order_)
        if (slots_[slot].live && slots_[slot].object == &obj) slots_[slot].paused = paused;
}

// Drops the object and both calls at once but leaves the slot in order_ and out of free_. That
// makes it fit to call while looping over the order.
void Tweens::end(uint32_t slot) {
    Tween& t = slots_[slot];
    t.live = false;
    t.object.reset();
    t.onUpdate = {};
    t.onComplete = {};
}

void Tweens::stepTweens(Engine& engine, float) {
    // Takes whole ticks from the engine's clock, not the float dt, because each tween chooses
    // between scaled and unscaled time.
    advance(engine.time().deltaTicks(), engine.time().unscaledDeltaTicks());
}

void Tweens::advance(int64_t scaledTicks, int64_t unscaledTicks) {
    // The count is fixed first so that tweens made by calls during the loop wait for the next
    // step. Indexing also survives order_ growing, which would invalidate iterators.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) stepOne(order_[i], scaledTicks, unscaledTicks);
    // Ended slots are reused only from here on, so a slot never stands twice in the order.
    size_t kept = 0;
    for (uint32_t slot : order_) {
        if (slots_[slot].live)
            order_[kept++] = slot;
        else
            free_.push_back(slot);
    }
    order_.resize(kept);
}

bool Tweens::advanceOne(Tween& t, int64_t ticks, float& k, bool& finished) {
    if (!t.started) {
        if (ticks < t.delayTicks) {
            t.delayTicks -= ticks;
            return false;
        }
        // Time beyond the delay counts towards the first pass: with a delay of 10 and a step of
        // 16, the tween starts 6 ticks in.
        ticks -= t.delayTicks;
        t.delayTicks = 0;
        t.started = true;
        if (!t.captured) t.begin();
    }
    t.elapsedTicks += ticks;
    // One long step may finish several passes. With a duration of 100, 250 elapsed ticks and no
    // end, two passes are counted and 50 ticks remain, a share of 0.5.
    while (t.elapsedTicks >= t.durationTicks) {
        ++t.passesDone;
        if (t.passes >= 0 && t.passesDone >= t.passes) {
            finished = true;
            // The last pass lands exactly on its end without going through the curve. A reversed
            // last pass ends at the start, so k is 0.
            k = t.reversed ? 0.0f : 1.0f;
            return true;
        }
        t.elapsedTicks -= t.durationTicks;
        if (t.pingPong) t.reversed = !t.reversed;
        // With no duration, elapsed time never falls below it, and an endless tween would loop
        // here forever. Such a tween does one pass per step instead.
        if (t.durationTicks == 0) break;
    }
    const float share = t.durationTicks > 0 ? float(double(t.elapsedTicks) / double(t.durationTicks)) : 0.0f;
    const float eased = ease(t.curve, share);
    // A backward pass eases its own progress and then mirrors it: a quadratic ease-in at share
    // 0.25 gives 0.0625, so k is 0.9375.
    k = t.reversed ? 1.0f - eased : eased;
    return true;
}

void Tweens::stepOne(uint32_t slot, int64_t scaledTicks, int64_t unscaledTicks) {
    Tween& t = slots_[slot];
    if (!t.live || t.paused) return;
    GameObject* obj = t.object.get();
    // An object that has gone or is being destroyed ends its tween here, with neither call made.
    if (!obj || obj->isDestroying()) {
        end(slot);
        return;
    }
    float k = 0.0f;
    bool finished = false;
    if (!advanceOne(t, t.unscaled ? unscaledTicks : scaledTicks, k, finished)) return;
    const float value = t.apply(k);
    // Taken before the update call, after which t may no longer refer to valid memory; the tween
    // is looked up again by this id.
    const TweenId id = makeId(slot, t.generation);
    // Copies: a call may start tweens, which can move the slots.
    const TweenCall update = t.onUpdate;
    if (update) update(value);
    if (!finished) return;
    Tween* still = find(id);
    if (!still) return;  // the update call cancelled it
    const TweenCall complete = still->onComplete;
    // Ended before the completion call, so that call sees the tween as no longer running and may
    // start a new one on the same object. The new tween cannot take this slot until the sweep
    // frees it.
    end(slot);
    if (complete) complete(value);
}

}  // namespace gh
