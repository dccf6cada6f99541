// Script commands for driving: "drive THROTTLE STEER SECONDS [nitro|handbrake]", "brake SECONDS",
// "expect speed above|below KMH", through the same driving controls a player holds,
// "expect behind OBJECT METRES" for the cameras that follow the truck, and
// "expect dent above|below METRES" for how deep the truck in play is dented.
#include <cmath>
#include <glm/geometric.hpp>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "common/VehicleController.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/vehicle/Vehicle.h"

namespace gh {

namespace {

bool parseFloat(const ScriptToken& t, float& out) {
    double d = 0;
    if (t.quoted || !parseScriptNumber(t.text, d)) return false;
    out = float(d);
    return std::isfinite(out);
}

// Holds the controls through the script's feeder for as many frames as the seconds cover.
ScriptStatus holdFor(ScriptContext& ctx, const DrivingControls& c, float seconds) {
    Input* input = ctx.engine().findService<Input>();
    if (!input) return ctx.error("this run has no driving controls");
    const int frames = int(std::llround(double(seconds) / ctx.frameSeconds()));
    input->scripted().hold(c, frames);
    ctx.runFrames(frames);
    input->scripted().release();
    return ScriptStatus::Ok;
}

// THROTTLE -1..1 (below 0 backs up, as the brake pedal does at a standstill), STEER -1..1, and
// the nitro or the handbrake held as well when named.
ScriptStatus drive(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    float throttle = 0, steer = 0, seconds = 0;
    parseFloat(a[0], throttle), parseFloat(a[1], steer), parseFloat(a[2], seconds);
    DrivingControls c;
    c.throttle = std::max(0.0f, throttle);
    c.brake = std::max(0.0f, -throttle);
    c.steer = steer;
    c.nitro = a.size() > 3 && a[3].text == "nitro";
    c.handbrake = a.size() > 3 && a[3].text == "handbrake";
    return holdFor(ctx, c, seconds);
}

ScriptStatus brake(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    float seconds = 0;
    parseFloat(a[0], seconds);
    DrivingControls c;
    c.brake = 1.0f;
    return holdFor(ctx, c, seconds);
}

// The truck in play: the first active vehicle (a level activates only the selected truck).
Vehicle* vehicleInPlay(Engine& e) {
    for (Component* c : e.liveComponents())
        if (auto* v = dynamic_cast<Vehicle*>(c); v && v->isActiveAndEnabled()) return v;
    return nullptr;
}

ScriptStatus expectSpeed(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    float kmh = 0;
    parseFloat(a[1], kmh);
    const bool above = a[0].text == "above";
    const std::string expected = "speed " + a[0].text + " " + toLogText(kmh) + " km/h";
    Vehicle* v = vehicleInPlay(ctx.engine());
    if (!v) return ctx.fail(expected, "no vehicle in play");
    const float speed = v->speedKmh();
    if (above ? speed > kmh : speed < kmh) return ScriptStatus::Ok;
    return ctx.fail(expected, toLogText(speed) + " km/h");
}

// OBJECT is on the truck's rear side, no further than METRES from it, and faces it.
ScriptStatus expectBehind(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    float metres = 0;
    parseFloat(a[1], metres);
    GameObject* o = ctx.object(a[0].text);
    if (!o) return ScriptStatus::Error;
    const std::string expected = a[0].text + " behind the truck within " + toLogText(metres) + " m, facing it";
    Vehicle* v = vehicleInPlay(ctx.engine());
    if (!v) return ctx.fail(expected, "no vehicle in play");
    const Transform& truck = v->transform();
    const glm::vec3 fromTruck = o->transform().position() - truck.position();
    const float distance = glm::length(fromTruck);
    const float ahead = glm::dot(fromTruck, truck.forward());
    const float facing = distance > 0.0f ? glm::dot(o->transform().forward(), -fromTruck / distance) : 0.0f;
    // Facing within about 45 degrees of the truck.
    if (ahead < 0.0f && distance <= metres && facing > 0.7f) return ScriptStatus::Ok;
    return ctx.fail(expected, toLogText(distance) + " m away, " + toLogText(ahead) + " m ahead, facing " +
                                  toLogText(facing));
}

// The furthest any vertex of the truck's dented body part sits from where it started.
ScriptStatus expectDent(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    float metres = 0;
    parseFloat(a[1], metres);
    const bool above = a[0].text == "above";
    const std::string expected = "dent " + a[0].text + " " + toLogText(metres) + " m";
    VehicleController* truck = VehicleController::active.get();
    if (!truck) return ctx.fail(expected, "no truck in play");
    const std::vector<BodyMesh>* meshes = truck->dentMeshes();
    if (!meshes || meshes->empty()) return ctx.fail(expected, "a truck without a dentable body part");
    const float depth = truck->deepestDent();
    if (above ? depth > metres : depth < metres) return ScriptStatus::Ok;
    return ctx.fail(expected, toLogText(depth) + " m");
}

std::string driveWords(const ScriptArgs& a) {
    float throttle = 0, steer = 0, seconds = 0;
    if (a.size() < 3 || a.size() > 4 || !parseFloat(a[0], throttle) || !parseFloat(a[1], steer) ||
        !parseFloat(a[2], seconds))
        return "needs three numbers, then nitro or handbrake if held";
    if (a.size() == 4 && a[3].text != "nitro" && a[3].text != "handbrake") return "holds nitro or handbrake, nothing else";
    if (std::abs(throttle) > 1.0f || std::abs(steer) > 1.0f) return "throttle and steer go from -1 to 1";
    return seconds < 0.0f ? "seconds cannot be negative" : "";
}

std::string brakeWords(const ScriptArgs& a) {
    float seconds = 0;
    if (a.size() != 1 || !parseFloat(a[0], seconds)) return "needs a number of seconds";
    return seconds < 0.0f ? "seconds cannot be negative" : "";
}


std::string aboveBelowWords(const ScriptArgs& a, const char* what) {
    float value = 0;
    return a.size() == 2 && (a[0].text == "above" || a[0].text == "below") && parseFloat(a[1], value)
               ? ""
               : std::string("needs above or below and ") + what;
}

std::string behindWords(const ScriptArgs& a) {
    float metres = 0;
    return a.size() == 2 && parseFloat(a[1], metres) ? "" : "needs an object and a distance in metres";
}

}  // namespace

void addVehicleCommands(ScriptRunner& runner) {
    runner.add("drive", {"drive THROTTLE STEER SECONDS [nitro|handbrake] (throttle and steer -1..1)", driveWords, drive});
    runner.add("brake", {"brake SECONDS", brakeWords, brake});
    runner.add("expect speed", {"expect speed above|below KMH",
                                [](const ScriptArgs& a) { return aboveBelowWords(a, "a speed in km/h"); }, expectSpeed});
    runner.add("expect behind", {"expect behind OBJECT METRES", behindWords, expectBehind});
    runner.add("expect dent", {"expect dent above|below METRES",
                               [](const ScriptArgs& a) { return aboveBelowWords(a, "a depth in metres"); }, expectDent});
}

}  // namespace gh
