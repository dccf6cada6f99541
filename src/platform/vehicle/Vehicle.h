#pragma once
// A raycast-wheeled vehicle on its object's RigidBody (the chassis): motor with gears, brakes,
// steering, handbrake and nitro from the driving controls; crash effects, dust, tyre marks and
// the nitro flame; body-dent support.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/DrivingControls.h"
#include "platform/physics/PhysicsStepListener.h"
#include "platform/vehicle/BodyMesh.h"
#include "platform/render/DrivingEffects.h"
#include "platform/render/SparkEmitter.h"
#include "platform/render/WheelHubs.h"
#include "platform/vehicle/VehicleMotor.h"
#include "platform/vehicle/WheelSettings.h"

namespace gh {

class AudioSource;
class Collider;
class Physics;
class RigidBody;
struct Collision;

class Vehicle : public Component, public PhysicsStepListener, public SparkEmitter, public WheelHubs,
                public DrivingEffects {
    GH_COMPONENT(Vehicle)
public:
    Vehicle();
    ~Vehicle() override;

    // Wheels and suspension (a monster truck by default: big wheels, long soft travel).
    std::vector<WheelSettings> wheels;
    float wheelRadius = 0.6f;
    float suspensionRestLength = 0.5f;
    float suspensionTravel = 0.35f;
    float suspensionStiffness = 26.0f;  // per kg of chassis
    float suspensionDamping = 3.5f;     // while extending
    float suspensionCompression = 2.6f;
    float frictionSlip = 2.0f;
    float rollInfluence = 0.08f;  // below 1 the tyres' side grip rolls the chassis less
    // Motor, brakes and steering.
    VehicleMotor motor;
    float brakeForce = 9000.0f;
    float handbrakeForce = 12000.0f;
    float coastBrake = 250.0f;  // rolling resistance with no pedal held
    float maxSteerDegrees = 32.0f;
    float steerDegreesAtTopSpeed = 10.0f;
    float steerSpeed = 3.0f;  // radians per second the wheels turn towards the wanted angle
    // Pushes the chassis back upright once it leans past uprightAfterDegrees.
    float uprightStrength = 6.0f;
    float uprightAfterDegrees = 30.0f;
    // Crash effects.
    // A crash is a contact whose first impulse over one step reaches minCrashForce (newtons)
    // while closing at minCrashSpeedKmh or more: a heavy truck leaning on a wall is no crash.
    float minCrashForce = 20000.0f;
    float minCrashSpeedKmh = 10.0f;
    float fullCrashSpeedKmh = 60.0f;  // gives the strongest sparks and shake
    float shakeFadePerSecond = 2.5f;
    Ref<GameObject> sparkEffect;  // moved to the contact point and told to "Play"
    // Clips a crash sound picks from, and its volume; the crash hook decides whether one plays.
    std::vector<std::string> crashSoundClips{"crash1", "crash2"};
    float crashSoundVolume = 1.0f;
    // Controls come from the input service unless set by code (AI, tests).
    bool readsInput = true;
    // Body parts whose MeshRenderer meshes take dents (a fine mesh is made for a plain shape).
    std::vector<Ref<GameObject>> bodyParts;
    int bodyMeshDivisions = 6;  // per edge of the fine mesh made for a plain shape
    float bodyBevel = 0.15f;    // radius of a rounded box body's edges
    // Repair speed of dents, mesh units per second.
    float repairSpeed = 0.5f;
    // Dents made since the last finished repair clear it.
    bool damageSettled = true;
    // Where the nitro flame blows from, in the chassis' frame, backwards. Not scene data: only
    // the look reads it, and the simulation's fingerprint covers every field a scene sets.
    std::array<glm::vec3, 2> exhaustPoints{glm::vec3(-0.45f, -0.1f, 2.05f), glm::vec3(0.45f, -0.1f, 2.05f)};
    float tyreWidth = 0.6f;

    void reflect(Reflect& r) override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onCollisionEnter(const Collision& c) override;

    void beforeStep(float dt) override;
    void afterStep(float dt) override;

    void wheelsNow(Wheels& out) const override;
    void burningExhausts(Exhausts& out) const override;

    // ---- for the game's controller ----
    RigidBody* body() const;
    // 3.6 x the chassis speed in m/s, refreshed every physics step; never negative.
    float speedKmh() const { return speedKmh_; }
    // Positive forwards, negative backwards.
    float forwardSpeedKmh() const { return forwardSpeedKmh_; }
    const DrivingControls& controls() const { return controls_; }
    // Takes the controls from code from now on (readsInput off).
    void setControls(const DrivingControls& c);
    int wheelsOnGround() const { return wheelsOnGround_; }
    float steerAngleDegrees() const { return steerDegrees_; }
    // Each wheel's centre where its spring holds it after the last step, in the object's space;
    // none before the vehicle has been built.
    int hubCount() const override;
    glm::vec3 hubCentre(int wheel) const override;

    // Called for every crash with the other collider and the force; set by the game.
    std::function<void(Collider& other, float force)> crashHook;
    // The crash effects, strength 0..1; override to change them (call this to keep sparks and shake).
    virtual void onCrash(const Collision& c, float force, float strength);
    // How fast the two parties of a collision were closing, km/h.
    static float closingSpeedKmh(const Collision& c);
    // Camera shake 0..1; the follow cameras read it.
    float shake() const { return shake_; }
    void addShake(float amount);
    // A sound source of the vehicle: a child object playing the clip once, removed when it ends.
    AudioSource& playSound(const std::string& clip, float volume, float minDistance, float maxDistance);

    // Dents: the body meshes, their rest vertices recorded at start (or when added after it).
    void addBodyMesh(std::shared_ptr<Mesh> mesh, GameObject& part);
    std::vector<BodyMesh>& bodyMeshes() { return bodyMeshes_; }
    // Moves the vertices back towards rest at repairSpeed until done (then damageSettled).
    void requestRepair() { repairing_ = true; }
    bool repairing() const { return repairing_; }
    void repairNow();

private:
    struct Rig;
    void build();
    void tearDown();
    void drive(float dt);
    void steer(float dt);
    void keepUpright(RigidBody& chassis);
    bool repairStep(float maxMove);
    void addSpark(const glm::vec3& at, const glm::vec3& normal, float strength);
    void setWheelForces(float engine, float brake, bool handbrake);
    void defaultWheels();
    void collectBodyParts();
    // The dust of the ground under a wheel's contact, or none on firm ground.
    void groundDustAt(WheelTouch& touch) const;

    std::unique_ptr<Rig> rig_;
    Physics* physics_ = nullptr;
    DrivingControls controls_;
    float speedKmh_ = 0.0f;
    float forwardSpeedKmh_ = 0.0f;
    float steerDegrees_ = 0.0f;
    int wheelsOnGround_ = 0;
    float shake_ = 0.0f;
    std::vector<BodyMesh> bodyMeshes_;
    bool repairing_ = false;
};

}  // namespace gh
