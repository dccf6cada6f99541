/*
 * Movement and aim run side by side. PlaneMove hands all waypoint positions to one path tween,
 * while lateUpdate works out from distance alone which waypoint comes next, turns towards it and
 * banks Child. With isLoop set, the end of a pass calls Finished, which starts the next. rotateFun
 * and rotateFun1 are a separate rocking motion in which each one starts the other when it ends.
 */
#include "truck/waypointscript.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/tween/Tweens.h"

namespace {

// The waypoint's roll: its rotation's angle about its forward axis.
float rollOf(const gh::GameObject& point) { return point.transform().eulerAngles().z; }

}  // namespace

void waypointscript::reflect(gh::Reflect& r) {
    r.field("wayPoints", wayPoints);
    r.field("Patrolspeed", Patrolspeed);
    r.field("isLoop", isLoop);
    r.field("Maxloopcount", Maxloopcount);
    r.field("delayTime", delayTime);
    r.field("loopcount", loopcount);
    r.field("Child", Child);
    r.op("PlaneMove", &waypointscript::PlaneMove);
    r.op("Finished", &waypointscript::Finished);
    r.op("rotateFun", &waypointscript::rotateFun);
    r.op("rotateFun1", &waypointscript::rotateFun1);
}

void waypointscript::start() {
    PlaneMove();
    if (size_t(CurrentWaypoint) < wayPoints.size() && wayPoints[CurrentWaypoint])
        bank(rollOf(*wayPoints[CurrentWaypoint]));
}

void waypointscript::PlaneMove() {
    route_.clear();
    for (const gh::Ref<gh::GameObject>& p : wayPoints) {
        if (!p) return;  // a path with a hole is not flown
        route_.push_back(p->transform().position());
    }
    if (route_.empty()) return;
    gh::TweenHandle pass = engine().tweens().path(gameObject(), route_, Patrolspeed);
    pass.delay(delayTime).ease(gh::Ease::Linear).orientToPath();
    // Without this callback a pass is the last one: Finished is what starts another.
    if (isLoop) pass.onComplete(this, &waypointscript::Finished);
}

void waypointscript::lateUpdate() {
    // Also covers an empty list, so the modulo below never divides by zero.
    if (size_t(CurrentWaypoint) >= wayPoints.size() || !wayPoints[CurrentWaypoint]) return;
    const glm::vec3 target = wayPoints[CurrentWaypoint]->transform().position();
    engine().tweens().lookUpdate(gameObject(), target, LookSmoothing, gh::TweenSpace::Local);
    // Coming within 3 units counts as reaching the waypoint. At most one waypoint is passed per
    // frame.
    if (glm::distance(transform().position(), target) >= ReachDistance) return;
    // Wraps to the start: with 4 waypoints, index 3 is followed by 0.
    CurrentWaypoint = (CurrentWaypoint + 1) % int(wayPoints.size());
    // The tilt is the waypoint's roll mirrored: a roll of 30 gives 330, the same attitude as -30.
    if (wayPoints[CurrentWaypoint]) bank(360.0f - rollOf(*wayPoints[CurrentWaypoint]));
}

void waypointscript::bank(float roll) {
    // Child is optional; without it the object flies unbanked.
    if (!Child) return;
    glm::vec3 angles = Child->transform().localEulerAngles();
    angles.z = roll;
    engine().tweens().rotateTo(*Child, angles, BankSeconds, gh::TweenSpace::Local);
}

void waypointscript::Finished() {
    // The delay holds back the first pass only. It must be cleared before PlaneMove, which reads
    // it.
    delayTime = 0.0f;
    // Back to the first waypoint, so that a repeated pass begins where the path does instead of at
    // its end.
    if (!wayPoints.empty() && wayPoints[0]) transform().setPosition(wayPoints[0]->transform().position());
    PlaneMove();
    ++loopcount;
    engine().log().info("Finsihed loops", loopcount);
}

// Either operation starts the rocking: to -20 degrees, then to 20, and so on, with no stopping
// condition here.
void waypointscript::rotateFun() { sway(-SwayRoll, &waypointscript::rotateFun1); }

void waypointscript::rotateFun1() { sway(SwayRoll, &waypointscript::rotateFun); }

void waypointscript::sway(float roll, void (waypointscript::*next)()) {
    gh::Random& random = engine().random();
    // Duration and wait are drawn afresh for every sway, in whole seconds, which keeps several
    // objects from rocking in step.
    const float seconds = float(random.range(1, 5));
    const float wait = float(random.range(1, 10));
    // Only the roll is replaced; the other two angles are those at the moment of the call, before
    // the wait.
    glm::vec3 angles = transform().eulerAngles();
    angles.z = roll;
    engine().tweens().rotateTo(gameObject(), angles, seconds).delay(wait).ease(gh::Tweens::DefaultEase)
        .onComplete(this, next);
}
