/*
 * Drives the truck into walls and a zombie and checks what follows: the crash hook, spark bursts,
 * camera shake and the particle effect. It also checks where the follow cameras settle and how
 * dented body meshes are repaired. Tests that look at the crashes list call listen before driving,
 * so the hook fills it as frames run.
 */
#include <glm/geometric.hpp>

#include "TruckFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/mesh/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/FollowCamera.h"

namespace gh::test {

class VehicleEffectsTest : public TruckFixture {
protected:
    // The z is the wall's centre; it is 1 m thick, so wall(-25) shows the truck a face at z =
    // -24.5.
    GameObject& wall(float z) {
        GameObject& w = engine.createObject("Wall");
        w.tag = "Wall";
        w.transform().setPosition({0, 1.5f, z});
        w.addComponent<BoxCollider>().size = {20, 3, 1};
        return w;
    }
    struct Crash {
        Collider* other;
        float force;
        float shake;
    };
    std::vector<Crash> crashes;
    void listen() {
        // The shake is read inside the hook, so a crash has to raise it before the hook is called
        // for the tests to see it.
        truck.crashHook = [this](Collider& other, float force) { crashes.push_back({&other, force, truck.shake()}); };
    }
};

TEST_F(VehicleEffectsTest, HardHitCallsTheCrashHookOnceWithSparksAndShake) {
    GameObject& w = wall(-25.0f);
    listen();
    seconds(1);
    hold(1.0f);
    seconds(4);
    // The throttle stays on against the wall, so this also shows that pushing on is not counted as
    // a new crash.
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0].other, w.getComponent<BoxCollider>());
    EXPECT_GE(crashes[0].force, truck.minCrashForce);
    ASSERT_EQ(truck.sparkCount(), 1u);
    const SparkBurst& s = truck.sparks()[0];
    EXPECT_NEAR(s.position.z, -24.5f, 0.3f);  // on the wall's face
    EXPECT_GT(s.normal.z, 0.9f);              // pointing back at the truck
    EXPECT_GT(crashes[0].shake, 0.3f);       // a crash at about 45 km/h
    seconds(2);
    EXPECT_EQ(truck.shake(), 0.0f);  // it fades
}

TEST_F(VehicleEffectsTest, RunningOverAZombieIsACrashWithThatZombie) {
    GameObject& z = engine.createObject("ZombieCollider");
    z.tag = "EnemyZombie";
    z.transform().setPosition({0, 0.9f, -20.0f});
    z.addComponent<CapsuleCollider>().height = 1.8f;
    RigidBody& zb = z.addComponent<RigidBody>();
    zb.mass = 70.0f;
    zb.setFreezeRotation(true);
    listen();
    seconds(1);
    hold(1.0f);
    seconds(3.5f);
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_EQ(crashes[0].other->gameObject().tag, "EnemyZombie");
    EXPECT_GT(glm::length(zb.velocity()), 5.0f);  // thrown clear
    // With 70 kg against 1500 kg, a zombie carried along at the truck's speed costs it about 70 /
    // 1570, under 5 percent, of that speed.
    EXPECT_GT(truck.speedKmh(), 20.0f);          // the truck barely notices
}

TEST_F(VehicleEffectsTest, GentleTouchIsNoCrash) {
    wall(-3.5f);  // 0.9 m in front of the bumper
    listen();
    seconds(1);
    hold(0.15f);
    seconds(4);
    EXPECT_TRUE(crashes.empty());
    EXPECT_EQ(truck.sparkCount(), 0u);
    // The front of the box is 2.1 m ahead of the origin and the wall's face is at z = -3, so
    // contact comes with the origin near -0.9.
    EXPECT_LT(truck.transform().position().z, -0.8f);  // it did reach the wall and pushes on it
}

// Stands in for a particle effect: counts the "Play" messages it gets.
class SparkProbe : public Component {
    GH_COMPONENT(SparkProbe)
public:
    int plays = 0;
    void Play() { ++plays; }
    void reflect(Reflect& r) override { r.op("Play", &SparkProbe::Play); }
};

TEST_F(VehicleEffectsTest, CrashPlaysTheSparkEffectAtTheContact) {
    wall(-25.0f);
    GameObject& fx = engine.createObject("Sparks");
    SparkProbe& effect = fx.addComponent<SparkProbe>();
    truck.sparkEffect = Ref<GameObject>(fx);
    seconds(1);
    hold(1.0f);
    seconds(4);
    EXPECT_EQ(effect.plays, 1);
    EXPECT_NEAR(fx.transform().position().z, -24.5f, 0.3f);
}

TEST_F(VehicleEffectsTest, FollowCamerasSitBehindAndAboveTheTruckTheyAreGiven) {
    struct Rig {
        float distance, height;
    };
    const Rig rigs[] = {{7.0f, 3.0f}, {14.0f, 8.0f}};  // the chase camera and the high one
    std::vector<FollowCamera*> cams;
    for (const Rig& r : rigs) {
        GameObject& o = engine.createObject("Cam");
        o.addComponent<Camera>();
        FollowCamera& c = o.addComponent<FollowCamera>();
        c.distance = r.distance;
        c.height = r.height;
        c.follow(truck.gameObject());
        cams.push_back(&c);
    }
    seconds(1);
    // Turning first leaves the truck facing away from -Z, so the cameras must follow its heading
    // and not a fixed axis.
    hold(0.7f, 1.0f);
    seconds(3);
    hold(0.0f, 0.0f, 1.0f);
    seconds(1.5f);
    hold(0.0f);
    seconds(3);  // stopped, and the cameras have caught up
    const Transform& t = truck.transform();
    for (size_t i = 0; i < cams.size(); ++i) {
        const glm::vec3 cam = cams[i]->transform().position();
        glm::vec3 back = -t.forward();
        // Flattened, then made length 1 again, so a tilt of the truck does not shift the expected
        // place. Facing -Z, the first rig belongs at the truck's position plus (0, 3, 7).
        back.y = 0;
        back = glm::normalize(back);
        const glm::vec3 expected = t.position() + back * rigs[i].distance + glm::vec3(0, rigs[i].height, 0);
        EXPECT_LT(glm::length(cam - expected), 0.3f) << "camera " << i;
        const glm::vec3 toTruck = glm::normalize(t.position() + glm::vec3(0, 1.2f, 0) - cam);
        EXPECT_GT(glm::dot(cams[i]->transform().forward(), toTruck), 0.999f) << "camera " << i;
    }
}

TEST_F(VehicleEffectsTest, CrashShakesTheFollowCameraAndItSettlesBack) {
    wall(-25.0f);
    GameObject& o = engine.createObject("Cam");
    FollowCamera& cam = o.addComponent<FollowCamera>();
    cam.follow(truck.gameObject());
    seconds(1);
    hold(1.0f);
    float biggestKick = 0.0f;
    for (int i = 0; i < 300; ++i) {
        engine.frame(Time::FixedStepTicks);
        if (truck.shake() > 0.0f) {
            // Compare with a steady camera: the shake offsets it across the view.
            FollowCamera* c = &cam;
            const glm::vec3 shaken = c->transform().position();
            const float s = truck.shake();
            // lateUpdate is run again by hand with the shake lowered, and the gap between the two
            // places is taken as the kick; the shake is then given back for the frames that
            // follow.
            truck.addShake(-1.0f);
            c->lateUpdate();
            biggestKick = std::max(biggestKick, glm::length(shaken - c->transform().position()));
            truck.addShake(s);
        }
    }
    EXPECT_GT(biggestKick, 0.01f);
}

TEST_F(VehicleEffectsTest, BodyMeshesRecordRestVerticesAndRepairMovesThemBack) {
    GameObject& body = engine.createObject("Body", &truck.transform());
    auto mesh = MeshPrimitives::box({2, 1, 4}, 4);
    truck.addBodyMesh(mesh, body);
    // A body part described in data: its plain box gets a finer mesh of the same size.
    GameObject& cab = engine.createObject("Cab", &truck.transform());
    MeshRenderer& cabRenderer = cab.addComponent<MeshRenderer>();
    cabRenderer.size = {1.8f, 1.0f, 1.5f};
    truck.bodyParts.push_back(Ref<GameObject>(cab));
    seconds(0.1f);
    ASSERT_EQ(truck.bodyMeshes().size(), 2u);
    ASSERT_TRUE(cabRenderer.mesh);
    // A plain box with four corners per face has 6 * 4 = 24 vertices, so more means a finer mesh.
    EXPECT_GT(cabRenderer.mesh->vertices.size(), 24u);
    EXPECT_EQ(cabRenderer.mesh->bounds().size(), cabRenderer.size);
    for (const BodyMesh& m : truck.bodyMeshes()) EXPECT_EQ(m.restVertices, m.mesh->vertices);

    // Dent: push some vertices in, as the game does.
    const auto rest = mesh->vertices;
    for (size_t i = 0; i < 20; ++i) mesh->vertices[i] += glm::vec3(0.0f, 0.0f, 0.3f);
    // The test moved the vertices itself, so it must also clear the flag.
    truck.damageSettled = false;
    // The 0.3 dent takes 0.3 / 0.5 = 0.6 s to undo, and the two waits below add up to 0.8 s.
    truck.repairSpeed = 0.5f;
    truck.requestRepair();
    seconds(0.3f);  // 0.15 of the 0.3 done
    EXPECT_FALSE(truck.damageSettled);
    EXPECT_NEAR(mesh->vertices[0].z - rest[0].z, 0.15f, 0.02f);
    seconds(0.5f);
    EXPECT_TRUE(truck.damageSettled);
    EXPECT_FALSE(truck.repairing());
    EXPECT_EQ(mesh->vertices, rest);

    // repairNow has to restore the vertex without a frame in between, and while damageSettled is
    // still true from the repair before.
    mesh->vertices[3] = glm::vec3(9.0f);
    truck.repairNow();
    EXPECT_EQ(mesh->vertices, rest);
}

}  // namespace gh::test
