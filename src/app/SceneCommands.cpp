// Script commands for scenes with many objects: "spawn", "place", "expect count", "expect anim",
// "expect distance" and "expect timescale".
#include <glm/geometric.hpp>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/RigidBody.h"

namespace gh {

namespace {

// Tests that n arguments starting at `from` exist, are unquoted and are finite numbers. The checks
// in addSceneCommands call it while the script is parsed, which is what lets number() and point()
// read without testing again.
bool numbers(const ScriptArgs& a, size_t from, size_t n) {
    double d = 0;
    for (size_t i = from; i < from + n; ++i)
        if (i >= a.size() || a[i].quoted || !parseScriptNumber(a[i].text, d)) return false;
    return true;
}

// Ignores the parse result, so call it only on a word that numbers() has accepted.
float number(const ScriptToken& t) {
    double d = 0;
    parseScriptNumber(t.text, d);
    return float(d);
}

// Reads three arguments in a row, so the command's check must have covered from to from + 2.
glm::vec3 point(const ScriptArgs& a, size_t from) { return {number(a[from]), number(a[from + 1]), number(a[from + 2])}; }

bool aboveOrBelow(const std::string& word) { return word == "above" || word == "below"; }

// PREFAB is the path under the prefab folder without ".json" ("zombies/Walker").
ScriptStatus spawn(ScriptContext& ctx, const ScriptArgs& a) {
    // The quaternion is the identity, w first, so the new object is placed without a turn.
    GameObject* o = ctx.engine().instantiate(a[0].text, point(a, 2), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!o) return ctx.error("cannot make prefab \"" + a[0].text + "\"");
    // Later lines find objects by name through ctx.object, so the script's own name replaces the
    // one the object was made with.
    o->name = a[1].text;
    return ScriptStatus::Ok;
}

// A body stops where it is put; an agent is put on the navmesh there.
ScriptStatus place(ScriptContext& ctx, const ScriptArgs& a) {
    GameObject* o = ctx.object(a[0].text);
    // ctx.object has already printed what went wrong, so only the status is passed on.
    if (!o) return ScriptStatus::Error;
    const glm::vec3 at = point(a, 1);
    // A fifth argument is the yaw. It replaces the whole rotation, setting pitch and roll to zero;
    // without it the object keeps the rotation it had.
    if (a.size() == 5) o->transform().setRotation(eulerDegrees({0.0f, number(a[4]), 0.0f}));
    // An agent that is on the navmesh moves by warp, which can refuse the place. Other objects,
    // and agents off the mesh, have their transform set directly.
    if (auto* agent = o->getComponent<NavMeshAgent>(); agent && agent->isOnNavMesh()) {
        if (!agent->warp(at)) return ctx.error("no navmesh near the place given");
    } else {
        o->transform().setPosition(at);
    }
    // Without this a moving body would carry its old speed and spin on from the new place.
    if (auto* body = o->getComponent<RigidBody>()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
    return ScriptStatus::Ok;
}

ScriptStatus expectCount(ScriptContext& ctx, const ScriptArgs& a) {
    int want = 0;
    // The check has already accepted this word as a whole number, so the result needs no test.
    parseScriptInt(a[1].text, want);
    const int found = int(ctx.engine().findAllWithTag(a[0].text).size());
    // The count must match exactly, so a wanted 0 passes only when nothing with the tag is found.
    if (found == want) return ScriptStatus::Ok;
    return ctx.fail(a[1].text + " active objects tagged " + a[0].text, std::to_string(found));
}

ScriptStatus expectAnim(ScriptContext& ctx, const ScriptArgs& a) {
    GameObject* o = ctx.object(a[0].text);
    if (!o) return ScriptStatus::Error;
    const Animator* anim = o->getComponent<Animator>();
    if (!anim) return ctx.error(a[0].text + " has no Animator");
    int want = 0;
    parseScriptInt(a[2].text, want);
    const int found = anim->getInteger(a[1].text);
    return found == want ? ScriptStatus::Ok : ctx.fail(a[1].text + " " + a[2].text, std::to_string(found));
}

ScriptStatus expectDistance(ScriptContext& ctx, const ScriptArgs& a) {
    GameObject* from = ctx.object(a[0].text);
    if (!from) return ScriptStatus::Error;
    GameObject* to = ctx.object(a[1].text);
    if (!to) return ScriptStatus::Error;
    const float metres = glm::distance(from->transform().position(), to->transform().position());
    const float limit = number(a[3]);
    // Both comparisons are strict: at exactly 10 metres, "above 10" and "below 10" both fail. The
    // check lets only those two words through, so anything but "above" means "below".
    if (a[2].text == "above" ? metres > limit : metres < limit) return ScriptStatus::Ok;
    return ctx.fail(a[2].text + " " + a[3].text + " m", toLogText(metres) + " m");
}

ScriptStatus expectTimescale(ScriptContext& ctx, const ScriptArgs& a) {
    const float found = ctx.engine().time().timeScale();
    // An exact comparison, which works because number() narrows to float. A time scale of 0.1f
    // equals "0.1" read this way, but would not equal the double 0.1.
    return found == number(a[0]) ? ScriptStatus::Ok : ctx.fail(a[0].text, toLogText(found));
}

}  // namespace

// Each entry holds a usage text, a check and an action. The check returns an empty string when the
// arguments are good and runs while the script is parsed, so the actions can index their arguments
// freely. Two-word names such as "expect count" rely on parseLine trying the first two words
// together.
void addSceneCommands(ScriptRunner& runner) {
    runner.add("spawn", {"spawn PREFAB NAME X Y Z",
                         [](const ScriptArgs& a) { return a.size() == 5 && numbers(a, 2, 3) ? "" : "needs a prefab, a name and three numbers"; },
                         spawn});
    runner.add("place", {"place OBJECT X Y Z [YAW]",
                         [](const ScriptArgs& a) {
                             // All arguments after the object must be numbers: three of them for
                             // four arguments, four when a yaw is given.
                             return (a.size() == 4 || a.size() == 5) && numbers(a, 1, a.size() - 1)
                                        ? ""
                                        : "needs an object and three numbers, then a yaw in degrees if wanted";
                         },
                         place});
    runner.add("expect count", {"expect count TAG N",
                                [](const ScriptArgs& a) {
                                    int n = 0;
                                    return a.size() == 2 && parseScriptInt(a[1].text, n) && n >= 0 ? "" : "needs a tag and a whole number";
                                },
                                expectCount});
    runner.add("expect anim", {"expect anim OBJECT PARAM VALUE",
                               [](const ScriptArgs& a) {
                                   int n = 0;
                                   return a.size() == 3 && parseScriptInt(a[2].text, n) ? "" : "needs an object, a parameter and a whole number";
                               },
                               expectAnim});
    runner.add("expect distance", {"expect distance OBJECT OBJECT above|below METRES",
                                   [](const ScriptArgs& a) {
                                       // Only the last argument has to be a number here; the
                                       // objects are looked up when the command runs.
                                       return a.size() == 4 && aboveOrBelow(a[2].text) && numbers(a, 3, 1)
                                                  ? ""
                                                  : "needs two objects, above or below, and metres";
                                   },
                                   expectDistance});
    runner.add("expect timescale", {"expect timescale VALUE",
                                    [](const ScriptArgs& a) { return a.size() == 1 && numbers(a, 0, 1) ? "" : "needs one number"; },
                                    expectTimescale});
}

}  // namespace gh
