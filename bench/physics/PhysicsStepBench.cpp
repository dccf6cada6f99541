// One physics step with a monster truck and zombie capsules, through the engine's physics layer
// and, side by side, the same scene in raw Bullet: the difference is what the layer costs. Two
// scenes: 50 zombies on open ground (argument 0), and one like a level (argument 1): 30 zombies
// each with the trigger that senses the truck (and meets nothing else), among 40 static props.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/vehicle/Vehicle.h"
#include "platform/vehicle/VehicleMotor.h"

namespace {

struct Layout {
    int zombies;
    bool triggers;  // a sensing sphere that follows each zombie
    int props;      // static boxes on a grid
};
constexpr Layout Layouts[] = {{50, false, 0}, {30, true, 40}};
constexpr float ReachRadius = 1.5f;
constexpr float Dt = 1.0f / 60.0f;
// Steps run before timing starts, 2 s at Dt, so the truck has dropped onto its wheels and the
// zombies are already moving when measuring begins.
constexpr int WarmUp = 120;

// Other work on the machine only ever slows a run down: the fastest repetition is the figure.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

glm::vec3 zombieStart(int i, int zombies) {
    const float a = 6.2831853f * float(i) / float(zombies);
    const float r = 10.0f + float(i % 5) * 2.0f;
    return {r * std::cos(a), 0.95f, r * std::sin(a)};
}

// Props stand in rows beyond the zombies' circle, as a level's walls and crates do.
glm::vec3 propAt(int i) {
    const float a = 6.2831853f * float(i) / 40.0f;
    return {40.0f * std::cos(a), 1.0f, 40.0f * std::sin(a)};
}

// The engine's drag per second as Bullet's damping, so both sides damp alike.
float damping(float perSecond) { return 1.0f - std::exp(-perSecond); }

// Zombies walk round the truck: a force along the circle each step.
glm::vec3 walkForce(const glm::vec3& p) { return glm::normalize(glm::vec3(-p.z, 0.0f, p.x)) * 400.0f; }

// ---- through the engine ----------------------------------------------------------------

struct EngineScene {
    gh::Engine engine;
    // Borrowed pointer: ownership goes to the engine at install, so it has to be read from the
    // unique_ptr before the move empties it.
    gh::Physics* physics = nullptr;
    std::vector<gh::RigidBody*> zombies;

    explicit EngineScene(const Layout& layout) {
        engine.log().toStderr(false);
        auto p = std::make_unique<gh::Physics>();
        physics = p.get();
        engine.install(gh::ServiceSlot::Physics, std::move(p));
        engine.createObject("Ground").addComponent<gh::PlaneCollider>();
        gh::GameObject& truck = engine.createObject("Truck");
        truck.tag = "Player";
        truck.transform().setPosition({0, 1.6f, 0});
        auto& box = truck.addComponent<gh::BoxCollider>();
        box.size = {2.2f, 0.9f, 4.2f};
        box.center = {0, 0.3f, 0};
        auto& body = truck.addComponent<gh::RigidBody>();
        body.mass = 1500.0f;
        body.drag = 0.05f;
        body.centerOfMass = {0, -0.6f, 0};
        gh::Vehicle& v = truck.addComponent<gh::Vehicle>();
        gh::DrivingControls c;
        c.throttle = 0.5f;
        c.steer = 0.5f;
        v.setControls(c);
        for (int i = 0; i < layout.zombies; ++i) {
            gh::GameObject& z = engine.createObject("Zombie");
            z.tag = "EnemyZombie";
            z.transform().setPosition(zombieStart(i, layout.zombies));
            z.addComponent<gh::CapsuleCollider>().height = 1.8f;
            auto& zb = z.addComponent<gh::RigidBody>();
            zb.mass = 70.0f;
            zb.neverSleep = true;
            zb.setFreezeRotation(true);
            zombies.push_back(&zb);
            if (!layout.triggers) continue;
            auto& reach = engine.createObject("Reach", &z.transform()).addComponent<gh::SphereCollider>();
            reach.isTrigger = true;
            reach.radius = ReachRadius;
            reach.meetsTag = "Player";
        }
        for (int i = 0; i < layout.props; ++i) {
            gh::GameObject& prop = engine.createObject("Prop");
            prop.transform().setPosition(propAt(i));
            prop.addComponent<gh::BoxCollider>().size = {2.0f, 2.0f, 2.0f};
        }
        engine.frame(gh::Time::FixedStepTicks);  // creation and start
        for (int i = 0; i < WarmUp; ++i) step();
    }
    // Out of line so a profiler can count what one step costs.
    [[gnu::noinline]] void step() {
        for (gh::RigidBody* z : zombies) z->addForce(walkForce(z->transform().position()));
        physics->fixedStep(engine);
    }
};

void BM_StepThroughEngine(benchmark::State& state) {
    EngineScene scene(Layouts[state.range(0)]);
    for (auto _ : state) scene.step();
    state.counters["truck_kmh"] = scene.engine.findComponent<gh::Vehicle>()->speedKmh();
}
BENCHMARK(BM_StepThroughEngine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(9)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);

// The whole frame, for comparison: the step plus the frame loop around it.
void BM_FrameThroughEngine(benchmark::State& state) {
    EngineScene scene(Layouts[state.range(0)]);
    for (auto _ : state) {
        for (gh::RigidBody* z : scene.zombies) z->addForce(walkForce(z->transform().position()));
        scene.engine.frame(gh::Time::FixedStepTicks);
    }
}
BENCHMARK(BM_FrameThroughEngine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(9)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);

// ---- raw Bullet ------------------------------------------------------------------------

// Wheel rays that stand on static and kinematic objects only, as the engine's do.
struct GroundRaycaster : btVehicleRaycaster {
    explicit GroundRaycaster(btDynamicsWorld& w) : world(w) {}
    // Bullet's vehicle calls this once per wheel in each update. A null result means the wheel
    // hangs in the air; any other pointer means it has ground, at the given fraction of the ray.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        // Bullet files dynamic bodies under the default group, so this mask keeps a wheel from
        // standing on a zombie.
        ray.m_collisionFilterMask = btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter;
        world.rayTest(from, to, ray);
        if (!ray.hasHit()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }
    btDynamicsWorld& world;
};

struct RawScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btStaticPlaneShape groundShape{btVector3(0, 1, 0), 0};
    // A static rigid body, plain Bullet's usual ground.
    btRigidBody ground{0.0f, nullptr, &groundShape};
    btBoxShape chassisBox{btVector3(1.1f, 0.45f, 2.1f)};
    btCompoundShape chassisShape;
    std::unique_ptr<btRigidBody> chassis;
    btCapsuleShape capsule{0.5f, 0.8f};
    std::vector<std::unique_ptr<btRigidBody>> zombies;
    btSphereShape reachShape{ReachRadius};
    std::vector<std::unique_ptr<btCollisionObject>> reaches;
    btBoxShape propShape{btVector3(1.0f, 1.0f, 1.0f)};
    std::vector<std::unique_ptr<btCollisionObject>> props;
    int touching = 0;  // trigger pairs with a point, as a game would read them
    std::unique_ptr<GroundRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    gh::VehicleMotor motor;

    explicit RawScene(const Layout& layout) {
        world.setGravity(btVector3(0, -9.81f, 0));
        ground.setFriction(0.6f);  // the engine's default surface
        world.addRigidBody(&ground);
        // The box sits 0.9 above the lowered centre of mass.
        chassisShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.9f, 0)), &chassisBox);
        btVector3 inertia;
        chassisShape.calculateLocalInertia(1500.0f, inertia);
        chassis = std::make_unique<btRigidBody>(1500.0f, nullptr, &chassisShape, inertia);
        chassis->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.0f, 0)));
        chassis->setActivationState(DISABLE_DEACTIVATION);
        chassis->setDamping(damping(0.05f), damping(0.05f));
        chassis->setFriction(0.6f);
        // In a group of its own: the sensing spheres meet the truck only.
        world.addRigidBody(chassis.get(), btBroadphaseProxy::CharacterFilter, btBroadphaseProxy::AllFilter);
        btRaycastVehicle::btVehicleTuning t;
        t.m_suspensionStiffness = 26;
        t.m_suspensionCompression = 2.6f;
        t.m_suspensionDamping = 3.5f;
        t.m_maxSuspensionTravelCm = 35;
        t.m_frictionSlip = 2;
        t.m_maxSuspensionForce = 1500 * 9.81f * 4;
        raycaster = std::make_unique<GroundRaycaster>(world);
        vehicle = std::make_unique<btRaycastVehicle>(t, chassis.get(), raycaster.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        for (float z : {-1.5f, 1.5f})
            for (float x : {-1.15f, 1.15f})
                vehicle->addWheel(btVector3(x, 0.3f, z), btVector3(0, -1, 0), btVector3(1, 0, 0), 0.5f, 0.6f, t, z < 0)
                    .m_rollInfluence = 0.08f;
        // Not an action: like the engine's truck, the wheels update before the step.
        btVector3 zi;
        capsule.calculateLocalInertia(70.0f, zi);
        for (int i = 0; i < layout.zombies; ++i) {
            auto z = std::make_unique<btRigidBody>(70.0f, nullptr, &capsule, zi);
            const glm::vec3 p = zombieStart(i, layout.zombies);
            z->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            z->setAngularFactor(btVector3(0, 0, 0));
            z->setDamping(0.0f, damping(0.05f));
            z->setFriction(0.6f);
            z->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(z.get());
            zombies.push_back(std::move(z));
            if (!layout.triggers) continue;
            auto reach = std::make_unique<btCollisionObject>();
            reach->setCollisionShape(&reachShape);
            reach->setCollisionFlags(reach->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            reach->setWorldTransform(zombies.back()->getWorldTransform());
            world.addCollisionObject(reach.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::CharacterFilter);
            reaches.push_back(std::move(reach));
        }
        for (int i = 0; i < layout.props; ++i) {
            auto prop = std::make_unique<btCollisionObject>();
            prop->setCollisionShape(&propShape);
            prop->setCollisionFlags(prop->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            const glm::vec3 p = propAt(i);
            prop->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            world.addCollisionObject(prop.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            props.push_back(std::move(prop));
        }
        for (int i = 0; i < WarmUp; ++i) step();
    }
    ~RawScene() {
        for (auto& r : reaches) world.removeCollisionObject(r.get());
        for (auto& p : props) world.removeCollisionObject(p.get());
        for (auto& z : zombies) world.removeRigidBody(z.get());
        world.removeRigidBody(chassis.get());
        world.removeRigidBody(&ground);
    }
    // The same driving as the engine's truck: its motor, its steering for half lock.
    void drive() {
        const btVector3 v = chassis->getLinearVelocity();
        const btVector3 fwd = -chassis->getWorldTransform().getBasis().getColumn(2);
        const float kmh = 3.6f * v.length();
        const float force = motor.forwardForce(std::max(0.0f, 3.6f * v.dot(fwd)), 0.5f, false);
        const float limit = 32.0f + (10.0f - 32.0f) * std::min(1.0f, kmh / motor.topSpeedKmh());
        for (int i = 0; i < 4; ++i) {
            vehicle->applyEngineForce(force / 4.0f, i);
            vehicle->setBrake(0.0f, i);
            vehicle->setSteeringValue(i < 2 ? -0.5f * limit * 0.0174533f : 0.0f, i);
        }
    }
    [[gnu::noinline]] void step() {
        drive();
        for (auto& z : zombies) {
            const btVector3& o = z->getWorldTransform().getOrigin();
            const glm::vec3 f = walkForce({o.x(), o.y(), o.z()});
            z->applyCentralForce(btVector3(f.x, f.y, f.z));
        }
        // Each sensing sphere follows its zombie, as the engine's triggers do.
        for (size_t i = 0; i < reaches.size(); ++i) {
            reaches[i]->setWorldTransform(zombies[i]->getWorldTransform());
            world.updateSingleAabb(reaches[i].get());
        }
        vehicle->updateVehicle(Dt);
        world.stepSimulation(Dt, 0, Dt);
        touching = 0;
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
            const bool sensed = pm->getBody0()->hasContactResponse() != pm->getBody1()->hasContactResponse();
            touching += sensed && pm->getNumContacts() > 0;
        }
    }
};

void BM_StepRawBullet(benchmark::State& state) {
    RawScene scene(Layouts[state.range(0)]);
    for (auto _ : state) scene.step();
    state.counters["truck_kmh"] = 3.6f * scene.chassis->getLinearVelocity().length();
    state.counters["sensed"] = scene.touching;
}
BENCHMARK(BM_StepRawBullet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(9)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);

}  // namespace
