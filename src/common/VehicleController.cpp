/*
 * Tracks the truck's speed, dents its body mesh and plays a sound when it runs into zombies. Speed
 * is refreshed after physics steps while the component is enabled. A dent starts in DeformtEST,
 * which works out the push, and ends in DeformMeshNew, which gathers nearby vertices, moves them
 * and then updates normals and bounds. A grid over the rest vertices narrows the search, and the
 * stray distance kept with it counts only while the mesh revision is the one the last dent left.
 */
#include "common/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/Vehicle.h"

gh::Ref<VehicleController> VehicleController::active;

namespace {
constexpr float KmhPerMetrePerSecond = 3.6f;
// The dent's push and scatter are given in hundredths of the settings' units.
constexpr float StrengthScale = 50.0f;
constexpr float JitterScale = 500.0f;
constexpr float CrashSoundMinDistance = 5.0f;
constexpr float CrashSoundMaxDistance = 20.0f;
constexpr float CrashSoundPause = 1.0f;

bool isZombie(const gh::GameObject& o) { return o.tag == "PZombie" || o.tag == "EnemyZombie"; }
}  // namespace

void VehicleController::reflect(gh::Reflect& r) {
    r.field("speedKmh", speedKmh);
    r.field("body", body);
    r.field("dentEnabled", dentEnabled);
    r.field("dentRadius", dentRadius);
    r.field("dentStrength", dentStrength);
    r.field("dentJitter", dentJitter);
    r.field("dentLimit", dentLimit);
    r.field("dentVector", dentVector);
    r.field("soundcheck", soundcheck);
    r.op("ResetZombieSound", &VehicleController::ResetZombieSound);
}

void VehicleController::awake() {
    if (!body) body = getComponent<gh::RigidBody>();
    vehicle_ = getComponent<gh::Vehicle>();
}

void VehicleController::start() {
    active = this;
    refreshSpeed();
    // The hook captures this, so onDestroy has to clear it before the controller goes away.
    if (gh::Vehicle* v = vehicle_.get()) v->crashHook = [this](gh::Collider& other, float) { onCrash(other); };
}

void VehicleController::onEnable() {
    if (auto* physics = engine().findService<gh::Physics>()) {
        physics->addStepListener(*this);
        // Records that the listener really was added, so onDisable removes nothing when there was
        // no physics service.
        listening_ = true;
    }
}

void VehicleController::onDisable() {
    if (!listening_) return;
    listening_ = false;
    if (auto* physics = engine().findService<gh::Physics>()) physics->removeStepListener(*this);
}

void VehicleController::onDestroy() {
    if (gh::Vehicle* v = vehicle_.get()) v->crashHook = nullptr;
}

void VehicleController::afterStep(float dt) { refreshSpeed(); }

void VehicleController::refreshSpeed() {
    // A velocity of length 10 reads as 36 km/h; without a body the speed is 0.
    speedKmh = body ? KmhPerMetrePerSecond * glm::length(body->velocity()) : 0.0f;
}

// ---- dents -----------------------------------------------------------------------------

std::vector<gh::BodyMesh>* VehicleController::dentMeshes() const {
    gh::Vehicle* v = vehicle_.get();
    return v ? &v->bodyMeshes() : nullptr;
}

void VehicleController::DeformtEST(glm::vec3 POS, const gh::Transform& t) {
    if (!dentEnabled) return;
    const gh::Transform& truck = transform();
    const glm::vec3 away = truck.position() - POS;
    // A POS exactly at the truck's origin has no direction, and normalising a zero length would
    // give NaN, so the push becomes zero.
    glm::vec3 d = glm::length(away) > 0.0f ? glm::normalize(away) : glm::vec3(0.0f);
    // From straight above or below the push vanishes; from the side it keeps its full length.
    d *= 1.0f - std::abs(glm::dot(truck.up(), d));
    // A dentStrength of 25 scales the push by 25 / 50 = 0.5.
    dentVector = truck.inverseTransformDirection(d) * (dentStrength / StrengthScale);
    const glm::vec3 n = glm::length(d) > 0.0f ? glm::normalize(d) : glm::vec3(0.0f);
    if (gh::Vehicle* v = vehicle_.get()) v->damageSettled = false;
    engine().log().info("Deform");
    // Full strength when t faces along the push, either way round; at right angles c is 0 and only
    // the scatter moves vertices.
    const float c = std::abs(glm::dot(t.forward(), n));
    std::vector<gh::BodyMesh>* meshes = dentMeshes();
    if (!meshes || meshes->empty()) return;
    gh::BodyMesh& first = meshes->front();
    gh::GameObject* part = first.part.get();
    if (!first.mesh || !part) return;
    // The identity quaternion leaves the push unturned.
    DeformMeshNew(*first.mesh, first.restVertices, POS, c, part->transform(), glm::quat(1, 0, 0, 0));
}

void VehicleController::DeformMeshNew(gh::Mesh& mesh, const std::vector<glm::vec3>& originalMesh, glm::vec3 pointt,
                                      float cos, const gh::Transform& meshTransform, glm::quat rot) {
    std::vector<glm::vec3>& v = mesh.vertices;
    // Rest vertices of another shape cannot bound this one.
    const bool limited = dentLimit > 0.0f && originalMesh.size() == v.size();
    const glm::vec3 p = meshTransform.inverseTransformPoint(pointt);
    const bool indexed = isBodyMesh(mesh, originalMesh);
    // Untouched since the last indexed dent: its bounds and the furthest a vertex strayed still hold.
    const bool known = indexed && grid_.builtFor(originalMesh) && indexedMesh_ == &mesh &&
                       mesh.revision() == indexedRevision_;
    // On first use, or after a change from elsewhere, the stray distance has to be measured again
    // before the search can rely on it.
    if (indexed && !known) prepareIndex(mesh, originalMesh);
    gatherNear(v, p, indexed);
    const float jitter = dentJitter / JitterScale;
    gh::Random& random = engine().random();
    bool mayShrink = !known;
    moved_.clear();
    for (uint32_t i : near_) {
        const glm::vec3 gap = p - v[i];
        // Squared distances avoid a square root for far vertices. The slight excess leaves
        // borderline ones to the exact test below, and the negated form also skips NaN.
        if (!(glm::dot(gap, gap) < dentRadius * dentRadius * 1.0001f)) continue;
        const float dist = glm::length(gap);
        if (!(dist < dentRadius)) continue;
        // Falls evenly from 1 at the point to 0 at the radius: radius 2 and distance 0.5 give 1.5
        // / 2 = 0.75.
        const float k = (dentRadius - dist) / dentRadius;
        const glm::vec3 push = cos * k * dentVector + random.onUnitSphere() * jitter;
        // Asked before the move, because a vertex on the bounds may be what holds them out, and
        // moving it can shrink them.
        mayShrink = mayShrink || mesh.onBounds(v[i]);
        v[i] += rot * push;
        moved_.push_back(i);
        if (limited) {
            const glm::vec3 fromRest = v[i] - originalMesh[i];
            const float len = glm::length(fromRest);
            // Pulls the vertex back along its own offset: a limit of 0.2 and a stray of 0.5 scale
            // the offset by 0.4.
            if (len > dentLimit) v[i] = originalMesh[i] + fromRest * (dentLimit / len);
        }
        // Only grows here. A vertex that moves back towards its rest can leave the value too
        // large, which adds candidates but misses none.
        if (indexed) reach_ = std::max(reach_, glm::length(v[i] - originalMesh[i]));
    }
    if (moved_.empty()) return;
    normals_.recomputeNormalsAround(mesh, moved_, known);
    // Growing the bounds to take in the moved vertices is enough unless an outer one has moved or
    // the mesh's past is unknown.
    if (mayShrink) mesh.recomputeBounds();
    else mesh.growBounds(moved_);
    // Read last, after normals and bounds, so the next dent compares against the state this one
    // really leaves.
    if (indexed) indexedRevision_ = mesh.revision();
}

bool VehicleController::isBodyMesh(const gh::Mesh& mesh, const std::vector<glm::vec3>& rest) const {
    std::vector<gh::BodyMesh>* meshes = dentMeshes();
    if (!meshes || meshes->empty()) return false;
    const gh::BodyMesh& first = meshes->front();
    // Compares addresses, not contents: a copy with equal vertices takes the whole pass instead of
    // the grid.
    return first.mesh.get() == &mesh && &first.restVertices == &rest && rest.size() == mesh.vertices.size();
}

void VehicleController::prepareIndex(const gh::Mesh& mesh, const std::vector<glm::vec3>& rest) {
    // The grid depends on the rest shape alone and can be kept, while the stray distance below is
    // measured on every call.
    if (!grid_.builtFor(rest)) grid_.build(rest);
    indexedMesh_ = &mesh;
    reach_ = 0.0f;
    for (size_t i = 0; i < rest.size(); ++i) reach_ = std::max(reach_, glm::length(mesh.vertices[i] - rest[i]));
}

void VehicleController::gatherNear(const std::vector<glm::vec3>& v, glm::vec3 p, bool indexed) {
    // The grid knows rest places, not current ones: with radius 1 and a stray of 0.3 it is
    // searched out to about 1.3.
    if (indexed) {
        // A vertex in the radius now had its rest no further than the radius and the furthest stray;
        // the room covers rounding.
        grid_.near(p, (dentRadius + reach_) * 1.001f + 1e-6f, near_);
        return;
    }
    near_.clear();
    const float reject = dentRadius * dentRadius * 1.0001f;
    for (size_t i = 0, n = v.size(); i < n; ++i) {
        const glm::vec3 gap = p - v[i];
        if (glm::dot(gap, gap) < reject) near_.push_back(uint32_t(i));
    }
}

float VehicleController::deepestDent() const {
    std::vector<gh::BodyMesh>* meshes = dentMeshes();
    if (!meshes || meshes->empty() || !meshes->front().mesh) return 0.0f;
    const gh::BodyMesh& first = meshes->front();
    const std::vector<glm::vec3>& v = first.mesh->vertices;
    float deepest = 0.0f;
    for (size_t i = 0; i < std::min(v.size(), first.restVertices.size()); ++i)
        deepest = std::max(deepest, glm::length(v[i] - first.restVertices[i]));
    return deepest;
}

// ---- crash sound -----------------------------------------------------------------------

void VehicleController::onCrash(gh::Collider& other) {
    if (!isZombie(other.gameObject()) || soundcheck) return;
    gh::Vehicle* v = vehicle_.get();
    if (!v || v->crashSoundClips.empty()) return;
    engine().log().info("this sopund playing");
    // Either of the first two clips, evenly.
    const int clips = int(std::min<size_t>(2, v->crashSoundClips.size()));
    const std::string& clip = v->crashSoundClips[size_t(engine().random().range(0, clips))];
    v->playSound(clip, v->crashSoundVolume, CrashSoundMinDistance, CrashSoundMaxDistance);
    // Set only after a clip was started, so a crash without a vehicle or clips does not begin the
    // pause.
    soundcheck = true;
    invoke(&VehicleController::ResetZombieSound, CrashSoundPause);
}

void VehicleController::ResetZombieSound() { soundcheck = false; }
