/*
 * Drives a truck on Bullet's raycast vehicle and turns its crashes into effects. Before each
 * physics step the controls become engine, brake and steering values on the wheels; after it,
 * speeds and wheel contacts are read back, and the next step's driving and steering work from
 * them. The Bullet side is built on the first step that finds a body, and again when that body is
 * replaced. Collisions hard and fast enough become a strength that feeds sparks and shake. Dented
 * meshes are mended by moving their vertices back to a copy taken at start.
 */
#include "platform/vehicle/Vehicle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/mesh/MeshPrimitives.h"
#include "platform/render/GroundDust.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleRaycaster.h"

namespace gh {

// Not a Bullet action: the vehicle updates before each step, so the wheels' impulses and gravity
// meet in the same step and a truck at rest reads a speed of 0.
struct Vehicle::Rig {
    Rig(btDiscreteDynamicsWorld& w, btRigidBody& chassis, const btRaycastVehicle::btVehicleTuning& t)
        : raycaster(w, chassis), tuning(t), vehicle(tuning, &chassis, &raycaster) {}
    // Lets beforeStep notice that the physics body was replaced since the rig was built.
    btRigidBody* chassis() { return vehicle.getRigidBody(); }

    // Members are constructed in this order and destroyed in reverse. The vehicle is handed the
    // two above it, so it must stay last.
    VehicleRaycaster raycaster;
    btRaycastVehicle::btVehicleTuning tuning;
    btRaycastVehicle vehicle;
};

Vehicle::Vehicle() { defaultWheels(); }
Vehicle::~Vehicle() { tearDown(); }

void Vehicle::defaultWheels() {
    // Forward is -Z: the front pair steers, all four drive, the rear pair takes the handbrake.
    wheels.clear();
    // Wheels 0 and 1 are the front pair at z -1.5, 2 and 3 the rear pair at 1.5, left before right
    // in each.
    for (float z : {-1.5f, 1.5f})
        for (float x : {-1.15f, 1.15f}) wheels.push_back({{x, -0.3f, z}, z < 0, true, z > 0});
}

void Vehicle::reflect(Reflect& r) {
    r.field("wheels", wheels);
    r.field("wheelRadius", wheelRadius);
    r.field("suspensionRestLength", suspensionRestLength);
    r.field("suspensionTravel", suspensionTravel);
    r.field("suspensionStiffness", suspensionStiffness);
    r.field("suspensionDamping", suspensionDamping);
    r.field("suspensionCompression", suspensionCompression);
    r.field("frictionSlip", frictionSlip);
    r.field("rollInfluence", rollInfluence);
    r.field("maxMotorForce", motor.maxForce);
    r.field("gearTopSpeeds", motor.gearTopSpeeds);
    r.field("reverseTopSpeedKmh", motor.reverseTopSpeedKmh);
    r.field("nitroMultiplier", motor.nitroMultiplier);
    r.field("nitroTopSpeedKmh", motor.nitroTopSpeedKmh);
    r.field("brakeForce", brakeForce);
    r.field("handbrakeForce", handbrakeForce);
    r.field("coastBrake", coastBrake);
    r.field("maxSteerDegrees", maxSteerDegrees);
    r.field("steerDegreesAtTopSpeed", steerDegreesAtTopSpeed);
    r.field("steerSpeed", steerSpeed);
    r.field("uprightStrength", uprightStrength);
    r.field("uprightAfterDegrees", uprightAfterDegrees);
    r.field("minCrashForce", minCrashForce);
    r.field("minCrashSpeedKmh", minCrashSpeedKmh);
    r.field("fullCrashSpeedKmh", fullCrashSpeedKmh);
    r.field("shakeFadePerSecond", shakeFadePerSecond);
    r.field("sparkEffect", sparkEffect);
    r.field("crashSoundClips", crashSoundClips);
    r.field("crashSoundVolume", crashSoundVolume);
    r.field("readsInput", readsInput);
    r.field("bodyParts", bodyParts);
    r.field("bodyMeshDivisions", bodyMeshDivisions);
    r.field("bodyBevel", bodyBevel);
    r.field("repairSpeed", repairSpeed);
    r.field("damageSettled", damageSettled);
    // Measured, not a setting: afterStep overwrites it.
    r.field("speedKmh", speedKmh_);
    r.op("requestRepair", &Vehicle::requestRepair);
    r.op("repairNow", &Vehicle::repairNow);
}

RigidBody* Vehicle::body() const { return getComponent<RigidBody>(); }

// ---- lifecycle -------------------------------------------------------------------------

void Vehicle::onEnable() {
    physics_ = engine().findService<Physics>();
    if (physics_) physics_->addStepListener(*this);
}

void Vehicle::onDisable() {
    // The rig is made from this physics world, so it goes before the pointer to that world is
    // cleared.
    tearDown();
    if (physics_) physics_->removeStepListener(*this);
    physics_ = nullptr;
    // beforeStep runs ahead of afterStep, so without this the first step after re-enabling would
    // steer and drive by an old speed.
    speedKmh_ = forwardSpeedKmh_ = 0.0f;
}

void Vehicle::start() {
    if (RigidBody* b = body()) b->neverSleep = true;  // a parked truck must still feel its throttle
    else engine().log().warning(gameObject().name + ": Vehicle needs a RigidBody on the same object");
    collectBodyParts();
    // Covers meshes added before start as well; whatever shape they have now counts as undamaged.
    for (BodyMesh& m : bodyMeshes_) m.restVertices = m.mesh->vertices;
}

// Needs a body with a live Bullet body and physics_ set, which beforeStep ensures. Suspension and
// wheel settings are copied here, so later edits to them wait for the next build; grip is the
// exception, as setWheelForces writes it each step.
void Vehicle::build() {
    tearDown();
    RigidBody& b = *body();
    btRaycastVehicle::btVehicleTuning t;
    t.m_suspensionStiffness = suspensionStiffness;
    t.m_suspensionCompression = suspensionCompression;
    t.m_suspensionDamping = suspensionDamping;
    // Bullet wants centimetres: a travel of 0.3 m is passed as 30.
    t.m_maxSuspensionTravelCm = suspensionTravel * 100.0f;
    t.m_frictionSlip = frictionSlip;
    // Bullet's default cap is for cars; a landing truck needs several times its weight per wheel.
    t.m_maxSuspensionForce = std::max(1.0f, b.mass) * 9.81f * 4.0f;
    rig_ = std::make_unique<Rig>(physics_->bulletWorld(), *b.bulletBody(), t);
    // Axis indices for right, up and forward: x, y and z.
    rig_->vehicle.setCoordinateSystem(0, 1, 2);
    // Wheel positions are measured from the object's origin but Bullet's chassis frame sits at the
    // centre of mass, hence the subtraction: a wheel at y -0.3 with the centre at -0.5 is added at
    // 0.2.
    for (const WheelSettings& w : wheels) {
        // Axle +X with the ray down makes Bullet's forward -Z, the engine's forward.
        btWheelInfo& info = rig_->vehicle.addWheel(toBt(w.position - b.centerOfMass), btVector3(0, -1, 0),
                                                   btVector3(1, 0, 0), suspensionRestLength, wheelRadius, t, w.steers);
        // The tuning has no field for this, so it is set on the wheel itself. Adding another wheel
        // may move the array, so `info` must not be kept past this turn of the loop.
        info.m_rollInfluence = rollInfluence;
    }
}

void Vehicle::tearDown() { rig_.reset(); }

// ---- each physics step -----------------------------------------------------------------

void Vehicle::setControls(const DrivingControls& c) {
    // Otherwise the next step would overwrite these controls with the player's. They then hold
    // until replaced.
    readsInput = false;
    controls_ = c;
}

void Vehicle::beforeStep(float dt) {
    RigidBody* b = body();
    if (!b || !b->bulletBody() || wheels.empty()) {
        tearDown();
        return;
    }
    // The rig keeps a pointer to its chassis, so a new Bullet body needs a new rig.
    if (!rig_ || rig_->chassis() != b->bulletBody()) build();
    // A kinematic chassis is placed by code: the wheels would only fight it.
    if (b->isKinematic) return;
    // Without an input service the last controls stay in force.
    if (readsInput)
        if (Input* in = engine().findService<Input>()) controls_ = in->controls();
    drive(dt);
    steer(dt);
    keepUpright(*b);
    // Comes last because it casts the wheel rays and applies suspension, engine, brake and
    // steering from the values set just above.
    rig_->vehicle.updateVehicle(dt);
}

// Throttle outranks the brake when both are pressed, and nitro counts as full throttle even with
// the pedal up. The speed is the signed one from the last afterStep.
void Vehicle::drive(float dt) {
    const float forward = forwardSpeedKmh_;
    float throttle = std::clamp(controls_.throttle, 0.0f, 1.0f);
    const float brake = std::clamp(controls_.brake, 0.0f, 1.0f);
    if (controls_.nitro) throttle = 1.0f;
    float engineForce = 0.0f, brakeTotal = 0.0f;
    // At -10 km/h, half throttle gives half of brakeForce and no engine force; from -2 km/h
    // upwards the engine pulls.
    if (throttle > 0.0f) {
        // Throttle while rolling back brakes first.
        if (forward < -2.0f) brakeTotal = brakeForce * throttle;
        else engineForce = motor.forwardForce(std::max(0.0f, forward), throttle, controls_.nitro);
    } else if (brake > 0.0f) {
        // The brake pedal stops the truck, then backs it up.
        if (forward > 2.0f) brakeTotal = brakeForce * brake;
        else engineForce = -motor.reverseForce(std::max(0.0f, -forward), brake);
    } else {
        // Coasting brakes gently with no engine force. The motor is still called with the speed at
        // zero throttle, and the force it returns is dropped.
        brakeTotal = coastBrake;
        motor.forwardForce(std::max(0.0f, forward), 0.0f, false);
    }
    // Force times step time gives an impulse: 6000 N over 1/60 s is 100 N s.
    setWheelForces(engineForce, brakeTotal * dt, controls_.handbrake);
}

// Engine force is split among the driving wheels, and a locked wheel's share is lost, not passed
// on: 8000 N over four driven wheels is 2000 each, so locking the rear pair leaves 4000 in all.
void Vehicle::setWheelForces(float engine, float brakeImpulse, bool handbrake) {
    int driven = 0, held = 0;
    for (const WheelSettings& w : wheels) {
        driven += w.drives;
        held += w.handbrake;
    }
    const float dt = physics_->stepSeconds();
    for (int i = 0; i < int(wheels.size()); ++i) {
        const WheelSettings& w = wheels[size_t(i)];
        btWheelInfo& info = rig_->vehicle.getWheelInfo(i);
        const bool locked = handbrake && w.handbrake;
        // Bullet takes the brake as an impulse per step, shared here by all wheels.
        float brake = brakeImpulse / float(wheels.size());
        // Unlike the pedal brake, shared by all wheels, the handbrake is shared only by the wheels
        // that have it.
        if (locked) brake += handbrakeForce * dt / float(std::max(1, held));
        rig_->vehicle.applyEngineForce(w.drives && !locked && driven > 0 ? engine / float(driven) : 0.0f, i);
        rig_->vehicle.setBrake(brake, i);
        // A locked wheel slides: less grip lets the tail come round.
        info.m_frictionSlip = locked ? frictionSlip * 0.6f : frictionSlip;
    }
}

void Vehicle::steer(float dt) {
    // The floor of 1 keeps the division below from meeting zero.
    const float top = std::max(1.0f, motor.topSpeedKmh());
    const float t = std::clamp(speedKmh_ / top, 0.0f, 1.0f);
    // Narrows in a straight line with speed: with limits of 30 and 10 degrees, half the top speed
    // allows 20.
    const float limit = maxSteerDegrees + (steerDegreesAtTopSpeed - maxSteerDegrees) * t;
    // Right is a turn clockwise seen from above: a negative angle about +Y.
    const float wanted = -std::clamp(controls_.steer, -1.0f, 1.0f) * limit;
    // steerSpeed is in radians per second: 2 at a 1/60 s step lets the wheels turn about 1.9
    // degrees.
    const float step = glm::degrees(steerSpeed) * dt;
    steerDegrees_ += std::clamp(wanted - steerDegrees_, -step, step);
    for (int i = 0; i < int(wheels.size()); ++i)
        rig_->vehicle.setSteeringValue(wheels[size_t(i)].steers ? glm::radians(steerDegrees_) : 0.0f, i);
}

void Vehicle::keepUpright(RigidBody& b) {
    const glm::vec3 up = transform().up();
    // up.y is the cosine of the lean; rounding can push it just past 1, where acos would give NaN.
    const float lean = glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
    if (lean <= uprightAfterDegrees) return;
    // Turning about this axis carries the truck's up towards the world's by the shortest way. It
    // shrinks to nothing when the two are parallel.
    glm::vec3 axis = glm::cross(up, glm::vec3(0, 1, 0));
    if (glm::length(axis) < 1e-4f) axis = transform().forward();  // upside down: roll either way
    // Only the lean beyond the limit counts, so the torque grows from zero: a lean of 70 degrees
    // with a limit of 40 gives 30 degrees, about 0.52 radians.
    const float excess = glm::radians(lean - uprightAfterDegrees);
    b.addTorque(glm::normalize(axis) * (uprightStrength * b.mass * 9.81f * excess));
}

void Vehicle::afterStep(float dt) {
    RigidBody* b = body();
    if (!b || !b->bulletBody()) return;
    const glm::vec3 v = b->velocity();
    speedKmh_ = 3.6f * glm::length(v);
    // Signed, unlike the speed above: backing up at 5 m/s reads 18 there and -18 here.
    forwardSpeedKmh_ = 3.6f * glm::dot(v, transform().forward());
    wheelsOnGround_ = 0;
    if (rig_)
        for (int i = 0; i < rig_->vehicle.getNumWheels(); ++i)
            wheelsOnGround_ += rig_->vehicle.getWheelInfo(i).m_raycastInfo.m_isInContact;
}

// The smaller count guards against a wheel list edited since the rig was built. Ask this before
// hubCentre, which needs a rig and an index below it.
int Vehicle::hubCount() const { return rig_ ? std::min(rig_->vehicle.getNumWheels(), int(wheels.size())) : 0; }

glm::vec3 Vehicle::hubCentre(int wheel) const {
    const btWheelInfo& info = rig_->vehicle.getWheelInfo(wheel);
    // In the object's own space: the mounting point lowered by the spring's present length, so a
    // mount at y -0.3 with 0.4 of spring puts the hub at -0.7.
    return wheels[size_t(wheel)].position - glm::vec3(0.0f, info.m_raycastInfo.m_suspensionLength, 0.0f);
}

// ---- what the effects read -------------------------------------------------------------

void Vehicle::wheelsNow(Wheels& out) const {
    out.count = 0;
    const RigidBody* b = body();
    if (!rig_ || !b || !b->bulletBody()) return;
    const glm::vec3 v = b->velocity(), spin = b->angularVelocity(), centre = transform().position();
    for (int i = 0; i < rig_->vehicle.getNumWheels() && out.count < MaxWheels; ++i, ++out.count) {
        const btWheelInfo& info = rig_->vehicle.getWheelInfo(i);
        const auto slot = size_t(out.count);
        out.onGround[slot] = info.m_raycastInfo.m_isInContact;
        // A wheel in the air still takes its slot, so slots match wheel indices, but its touch is
        // left unwritten: check onGround first.
        if (!out.onGround[slot]) continue;
        WheelTouch& t = out.touch[slot];
        t.point = toGlm(info.m_raycastInfo.m_contactPointWS);
        t.normal = toGlm(info.m_raycastInfo.m_contactNormalWS);
        t.axle = toGlm(info.m_raycastInfo.m_wheelAxleWS);
        t.velocity = v + glm::cross(spin, t.point - centre);
        // Bullet scales a wheel's grip below 1 while it slides; a wheel going sideways slides, and
        // so does one the handbrake locks while the truck rolls on.
        const float sideways = std::abs(glm::dot(t.velocity, t.axle));
        const bool locked = controls_.handbrake && i < int(wheels.size()) && wheels[size_t(i)].handbrake;
        const float rolling = glm::length(t.velocity - t.axle * glm::dot(t.velocity, t.axle));
        // The strongest sign of sliding wins. Sideways motion counts from 1.5 m/s, so 3.5 m/s
        // gives 0.5; a locked wheel reads 0.5 at 2 m/s and 1 from 4.
        t.slip = std::clamp(std::max({1.0f - float(info.m_skidInfo), (sideways - 1.5f) / 4.0f, locked ? rolling / 4.0f : 0.0f}),
                            0.0f, 1.0f);
        t.width = tyreWidth;
        groundDustAt(t);
    }
}

void Vehicle::groundDustAt(WheelTouch& touch) const {
    // Cleared first so that each early return means no dust.
    touch.dust = glm::vec4(0.0f);
    touch.dustAmount = 0.0f;
    RaycastHit hit;
    // The ray starts 0.3 above the touch point and ends 0.3 below it, so the surface lies inside
    // its length.
    if (!physics_ || !physics_->raycastStatic(touch.point + touch.normal * 0.3f, -touch.normal, 0.6f, hit)) return;
    const GroundDust* ground = hit.collider ? hit.collider->getComponent<GroundDust>() : nullptr;
    if (!ground) return;
    touch.dust = ground->colour;
    touch.dustAmount = ground->amount;
}

void Vehicle::burningExhausts(Exhausts& out) const {
    out.count = 0;
    if (!rig_ || !controls_.nitro) return;
    for (const glm::vec3& p : exhaustPoints) {
        // Pipes beyond the fixed room in `out` are left out.
        if (out.count >= MaxExhausts) break;
        out.pipe[size_t(out.count++)] = {transform().transformPoint(p), -transform().forward()};
    }
}

// ---- crashes ---------------------------------------------------------------------------

float Vehicle::closingSpeedKmh(const Collision& c) {
    // With no contact there is no normal, so the whole relative speed counts. Otherwise a glancing
    // part is ignored: velocity (3, 0, -10) against normal (0, 0, 1) closes at 36 km/h.
    if (c.contacts.empty()) return 3.6f * glm::length(c.relativeVelocity);
    // The normal points at this party: closing means moving against it.
    return 3.6f * std::max(0.0f, -glm::dot(c.relativeVelocity, c.contacts.front().normal));
}

void Vehicle::onCollisionEnter(const Collision& c) {
    if (!physics_ || !c.collider) return;
    // Average force over the step: 500 N s in 1/60 s is 30000 N.
    const float force = c.impulse / physics_->stepSeconds();
    const float closing = closingSpeedKmh(c);
    // Both limits must be met: a heavy but slow contact fails on speed, a fast brush with little
    // impulse on force.
    if (force < minCrashForce || closing < minCrashSpeedKmh) return;
    const float span = std::max(1.0f, fullCrashSpeedKmh - minCrashSpeedKmh);
    // With limits of 10 and 60 km/h, closing at 35 gives 0.5. The floor of 0.1 keeps a crash just
    // over the limit noticeable.
    onCrash(c, force, std::clamp((closing - minCrashSpeedKmh) / span, 0.1f, 1.0f));
}

// The effects sit at the mean of the contact points but use the first contact's normal; with no
// contacts, the truck's position and straight up. The collider must not be null, which
// onCollisionEnter has checked.
void Vehicle::onCrash(const Collision& c, float force, float strength) {
    glm::vec3 at = transform().position(), normal(0, 1, 0);
    if (!c.contacts.empty()) {
        at = glm::vec3(0.0f);
        for (const ContactPoint& p : c.contacts) at += p.point;
        at /= float(c.contacts.size());
        normal = c.contacts.front().normal;
    }
    addSpark(at, normal, strength);
    addShake(strength);
    // One effect object serves all crashes, so a new crash moves it from the last place.
    if (GameObject* fx = sparkEffect.get()) {
        fx->transform().setPosition(at);
        fx->sendMessage("Play");
    }
    if (crashHook) crashHook(*c.collider, force);
}

AudioSource& Vehicle::playSound(const std::string& clip, float volume, float minDistance, float maxDistance) {
    // Each call makes a new object under the truck's transform, so sounds can overlap and travel
    // with it.
    GameObject& obj = engine().createObject("CrashSound", &transform());
    AudioSource& source = obj.addComponent<AudioSource>();
    source.clip = clip;
    source.volume = volume;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.removeWhenDone = true;
    source.play();
    return source;
}

void Vehicle::addShake(float amount) { shake_ = std::clamp(shake_ + amount, 0.0f, 1.0f); }

void Vehicle::addSpark(const glm::vec3& at, const glm::vec3& normal, float strength) {
    emitSparks(SparkBurst{at, normal, engine().time().time(), strength});
}

void Vehicle::update() {
    shake_ = std::max(0.0f, shake_ - shakeFadePerSecond * engine().time().deltaTime());
    // The repair moves in frame time, not physics steps, and ends on the frame when no vertex is
    // left to move.
    if (repairing_ && repairStep(repairSpeed * engine().time().deltaTime())) {
        repairing_ = false;
        damageSettled = true;
    }
}

// ---- dents -----------------------------------------------------------------------------

void Vehicle::collectBodyParts() {
    for (const Ref<GameObject>& part : bodyParts) {
        GameObject* obj = part.get();
        MeshRenderer* mr = obj ? obj->getComponent<MeshRenderer>() : nullptr;
        if (!mr) continue;
        if (!mr->mesh) {
            // Plain shapes get a finer mesh of the same size, so a dent has vertices to move.
            const glm::vec3 s = mr->size;
            // Only boxes and planes use this count; the round shapes below have fixed divisions.
            const int n = std::max(1, bodyMeshDivisions);
            switch (mr->shape) {
                case PrimitiveShape::Box: mr->mesh = MeshPrimitives::box(s, n); break;
                case PrimitiveShape::RoundedBox: mr->mesh = MeshPrimitives::roundedBox(s, bodyBevel, n); break;
                case PrimitiveShape::Sphere: mr->mesh = MeshPrimitives::sphere(s.x * 0.5f, 24, 12); break;
                case PrimitiveShape::Cylinder: mr->mesh = MeshPrimitives::cylinder(s.x * 0.5f, s.y, 24); break;
                case PrimitiveShape::Capsule: mr->mesh = MeshPrimitives::capsule(s.x * 0.5f, s.y, 16, 8); break;
                case PrimitiveShape::Plane: mr->mesh = MeshPrimitives::plane(s.x, s.z, n); break;
                default:
                    engine().log().warning(obj->name + ": this body part's shape cannot be dented");
                    // Goes on to the next part, so no null mesh reaches the list.
                    continue;
            }
        }
        // The renderer and this list share one mesh, so moved vertices are the ones drawn. start()
        // fills the empty rest copy.
        bodyMeshes_.push_back({mr->mesh, Ref<GameObject>(obj), {}});
    }
}

void Vehicle::addBodyMesh(std::shared_ptr<Mesh> mesh, GameObject& part) {
    if (!mesh) return;
    BodyMesh m{std::move(mesh), Ref<GameObject>(part), {}};
    // Before start the copy is left to start(); afterwards it must be taken here, or the sizes
    // would differ and repairStep would skip the mesh.
    if (started()) m.restVertices = m.mesh->vertices;
    bodyMeshes_.push_back(std::move(m));
}

bool Vehicle::repairStep(float maxMove) {
    bool settled = true;
    for (BodyMesh& m : bodyMeshes_) {
        auto& v = m.mesh->vertices;
        if (v.size() != m.restVertices.size()) continue;  // changed shape: not ours to mend
        bool moved = false;
        for (size_t i = 0; i < v.size(); ++i) {
            const glm::vec3 gap = m.restVertices[i] - v[i];
            const float len = glm::length(gap);
            if (len == 0.0f) continue;
            moved = true;
            // The last move assigns the rest value itself, so the exact comparisons here can
            // succeed. With a limit of 0.04, a gap of 0.10 goes to 0.06, 0.02, then home.
            v[i] = len <= maxMove ? m.restVertices[i] : v[i] + gap * (maxMove / len);
            if (v[i] != m.restVertices[i]) settled = false;
        }
        if (moved) {
            m.mesh->recomputeNormals();
            m.mesh->recomputeBounds();
        }
    }
    return settled;
}

void Vehicle::repairNow() {
    // No gap exceeds infinity, so each vertex takes the direct assignment and nothing is
    // multiplied by it.
    repairStep(std::numeric_limits<float>::infinity());
    // Ends a gradual repair under way, which update would otherwise carry on.
    repairing_ = false;
    damageSettled = true;
}

}  // namespace gh
