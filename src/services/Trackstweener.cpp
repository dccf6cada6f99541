/*
 * Starts one spring or grow tween for each set entry of the five groups whenever the component is
 * enabled, and records in entries_ where that element rests. The record links one enabling to the
 * next: landUnfinished uses it to restore interrupted elements before moveIn and growIn read the
 * resting places again from the transforms.
 */
#include "services/Trackstweener.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/tween/Tweens.h"

namespace {

std::string vectorText(const glm::vec3& v) {
    return "(" + gh::toLogText(v.x) + ", " + gh::toLogText(v.y) + ", " + gh::toLogText(v.z) + ")";
}

}  // namespace

void Trackstweener::reflect(gh::Reflect& r) {
    r.field("movefrom_obj", movefrom_obj);
    r.field("fromLeft_obj", fromLeft_obj);
    r.field("scalefrom_obj", scalefrom_obj);
    r.field("fromRight_obj", fromRight_obj);
    r.field("fromDown_obj", fromDown_obj);
    r.field("val", val);
    r.field("scaleDelayvalue", scaleDelayvalue);
}

void Trackstweener::onEnable() {
    landUnfinished();
    // Only this group starts at once. The other flying groups begin 0.1 s later and run side by
    // side, each counting its own stagger from there.
    moveIn(movefrom_obj, "movefrom_obj", From::Above, 0.0f, false);
    moveIn(fromLeft_obj, "fromLeft_obj", From::Left, Stagger, false);
    growIn();
    moveIn(fromDown_obj, "fromDown_obj", From::Below, Stagger, true);
    moveIn(fromRight_obj, "fromRight_obj", From::Right, Stagger, false);
}

// Opened again before the last entry ended: each element still on its way is put back where it
// belongs first, or the replay would measure from mid-flight and leave it there.
void Trackstweener::landUnfinished() {
    // Elements whose tween has ended are left alone, so a later move by other code is not undone
    // here.
    for (Entry& e : entries_)
        if (e.obj && e.tween.running()) {
            // Cancelled before the transform is written, since a tween still running could write
            // over the restored values.
            e.tween.cancel();
            e.obj->transform().setPosition(e.position);
            e.obj->transform().setLocalScale(e.scale);
        }
    // The calls that follow in onEnable record everything afresh; without this the list would grow
    // with each opening.
    entries_.clear();
}

void Trackstweener::moveIn(const std::vector<gh::Ref<gh::GameObject>>& group, const char* name, From from,
                           float firstDelay, bool needsAll) {
    gh::Tweens& tweens = engine().tweens();
    // With a first delay of 0.1 the entries start at 0.1, 0.2 and 0.3 s. If the second is empty,
    // the third still starts at 0.3.
    float delay = firstDelay;
    for (size_t i = 0; i < group.size(); ++i, delay += Stagger) {
        gh::GameObject* obj = group[i].get();
        if (!obj) {
            if (needsAll) missing(name, i);
            continue;  // an empty entry keeps its place in the stagger
        }
        gh::Transform& t = obj->transform();
        if (from == From::Below) engine().log().info(obj->name + " :a: " + vectorText(t.localPosition()));
        // Read before the tween is created, so it holds the resting place and not the start of the
        // flight. It is a world position, matching the setPosition in landUnfinished.
        const glm::vec3 home = t.position();
        glm::vec3 start = home;
        // With val at 1500 an element starts 1500 above or below its home, or 1500 + 1500 = 3000
        // to its left. The distance from the right is fixed at 2500 and ignores val.
        switch (from) {
            case From::Above: start.y += float(val); break;
            case From::Left: start.x -= float(val) + LeftExtra; break;
            case From::Below: start.y -= float(val); break;
            case From::Right: start.x += RightDistance; break;
        }
        gh::TweenHandle tween = tweens.moveFrom(*obj, start, MoveSeconds);
        tween.delay(delay).ease(gh::Ease::Spring).unscaledTime();
        remember(*obj, tween, home, t.localScale());
    }
}

// Unlike moveIn, there is no stagger: the whole group shares one delay, so with the defaults it
// starts at 0.2 s and is full size at 0.7 s.
void Trackstweener::growIn() {
    gh::Tweens& tweens = engine().tweens();
    for (size_t i = 0; i < scalefrom_obj.size(); ++i) {
        gh::GameObject* obj = scalefrom_obj[i].get();
        if (!obj) {
            missing("scalefrom_obj", i);
            continue;
        }
        const glm::vec3 home = obj->transform().position();
        const glm::vec3 scale = obj->transform().localScale();
        gh::TweenHandle tween = tweens.scaleFrom(*obj, glm::vec3(0.0f), ScaleSeconds);
        tween.delay(scaleDelayvalue).ease(gh::Ease::OutBack).unscaledTime();
        // The position is recorded although only the scale is tweened, because landUnfinished
        // writes back both for every entry.
        remember(*obj, tween, home, scale);
    }
}

// Every entry of these groups must be set; an empty one is reported and the rest still play.
void Trackstweener::missing(const char* group, size_t index) const {
    engine().log().warning("Trackstweener on " + gameObject().name + ": " + group + " entry " +
                           std::to_string(index) + " is empty");
}

void Trackstweener::remember(gh::GameObject& obj, const gh::TweenHandle& tween, const glm::vec3& position,
                             const glm::vec3& scale) {
    entries_.push_back({gh::Ref<gh::GameObject>(&obj), tween, position, scale});
}
