/*
 * Assembles a running level and the zombies that tests put in it. The constructor installs
 * navigation, and play() then builds the level, the ground, the target points and the navmesh; it
 * must run before the truck is placed or a zombie is made. Each zombie maker starts from
 * zombieObject(), adds its script and route, and finishes with colliderChild(). A shared counter
 * keeps the zombies' names distinct.
 */
#include "ZombieScene.h"

#include <cmath>

#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/SphereCollider.h"
#include "zombies/PushedBody.h"

// Navigation has to be in place before play(), which asks the engine for it to rebuild the
// navmesh.
ZombieScene::ZombieScene() { s.engine.install(gh::ServiceSlot::Nav, std::make_unique<gh::Navigation>()); }

void ZombieScene::play(int car, int level, std::vector<glm::vec3> targets) {
    // Car numbers start at 1 while the list of bodies starts at 0, so car 1 uses bodies[0]. This
    // must be set before the first truckBody() call below.
    car_ = car;
    s.prefs().setInt("selectedLevel", level);
    s.prefs().setInt("SelectedCar", car);
    s.build();
    truckBody().mass = 1500.0f;  // as heavy as the game's trucks, so a zombie does not stop it
    gh::GameObject& ground = s.engine.createObject("Ground");
    ground.addComponent<gh::PlaneCollider>();
    gh::NavMeshSurface& surface = ground.addComponent<gh::NavMeshSurface>();
    surface.shape = gh::NavMeshSurface::Shape::Plane;
    surface.size = {160.0f, 1.0f, 160.0f};
    for (size_t i = 0; i < targets.size(); ++i) {
        gh::GameObject& t = s.engine.createObject("TargetPoint" + std::to_string(i + 1));
        t.tag = "TargetPoint";
        t.transform().setPosition(targets[i]);
    }
    // Comes after the ground and its surface are added, so that they are part of the navmesh, and
    // before any zombie needs it.
    s.engine.nav().rebuild(s.engine);
    // Parked 30 m from the origin, so a zombie placed there is not touched until a test moves the
    // truck.
    placeTruck({0.0f, 1.0f, 30.0f});
    s.frame();
    s.gm->CloseTargetPanel();
}

void ZombieScene::placeTruck(const glm::vec3& at, const glm::vec3& velocity) {
    gh::RigidBody& body = truckBody();
    body.transform().setPosition(at);
    // The default velocity is zero, so placing the truck without one also stops it.
    body.setVelocity(velocity);
}

ZombieMovement& ZombieScene::standingWalker(const glm::vec3& at, float maxHealth) {
    ZombieMovement& w = walker(at, maxHealth);
    frame();
    // Zeroed after the first frame, so it overrides whatever speed the walker's start-up gives its
    // agent.
    w.agent->speed = 0.0f;
    return w;
}

void ZombieScene::runInto(const glm::vec3& at, double seconds) {
    // At 15 m/s the default one second covers 15 m if nothing slows the truck: 8 m to the target
    // and 7 m beyond.
    placeTruck(at + glm::vec3(-8.0f, 1.0f, 0.0f), {15.0f, 0.0f, 0.0f});
    s.seconds(seconds);
}

float ZombieScene::metresPerSecondReading(float kmh) {
    // Dividing by 3.6 and multiplying back can miss the wanted value by a rounding step. The first
    // loop steps down while the reading is too high, the second up while it is too low; 54 km/h
    // starts from about 15 m/s. The steps aim at 0 and 100 m/s, so the input must be positive and
    // below 360 km/h.
    float v = kmh / 3.6f;
    while (3.6f * v > kmh) v = std::nextafter(v, 0.0f);
    while (3.6f * v < kmh) v = std::nextafter(v, 100.0f);
    return v;
}

gh::GameObject& ZombieScene::zombieObject(const std::string& name, const glm::vec3& at, float speed) {
    gh::GameObject& z = s.engine.createObject(name);
    // Positioned before the agent is added, so the agent starts out at the right place.
    z.transform().setPosition(at);
    gh::NavMeshAgent& agent = z.addComponent<gh::NavMeshAgent>();
    agent.speed = speed;
    agent.radius = 0.4f;
    gh::Animator& anim = z.addComponent<gh::Animator>();
    // The parameter has to exist by this name, because anim() reads the zombie's state from it.
    anim.integers.push_back({"Anim", 0});
    return z;
}

gh::GameObject& ZombieScene::colliderChild(gh::GameObject& zombie, const std::string& tag) {
    // colliderOf() finds this child by its name, so the two must agree.
    gh::GameObject& c = s.engine.createObject("Collider", &zombie.transform());
    c.tag = tag;
    c.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    colliderScript& relay = c.addComponent<colliderScript>();
    relay.parent = zombie;
    gh::CapsuleCollider& capsule = c.addComponent<gh::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    gh::SphereCollider& trigger = c.addComponent<gh::SphereCollider>();
    trigger.isTrigger = true;
    // Reaches 0.9 m beyond the capsule's 0.4 m radius, so it reports a nearby object before the
    // solid capsule is touched.
    trigger.radius = 1.3f;
    gh::RigidBody& rb = c.addComponent<gh::RigidBody>();
    rb.mass = 80.0f;
    // With gravity off, height frozen and rotation frozen, a push can only slide the body upright
    // along the ground. The drag then brings it to rest.
    rb.useGravity = false;
    rb.drag = 4.0f;
    rb.freezePositionY = true;
    rb.setFreezeRotation(true);
    c.addComponent<PushedBody>();
    return c;
}

gh::GameObject& ZombieScene::path(const std::string& name, const std::vector<glm::vec3>& points) {
    gh::GameObject& parent = s.engine.createObject(name);
    for (size_t i = 0; i < points.size(); ++i) {
        // The children are created in the order of the list, which keeps the route's order. Their
        // positions are set in world space.
        gh::GameObject& p = s.engine.createObject(name + "Point" + std::to_string(i + 1), &parent.transform());
        p.transform().setPosition(points[i]);
    }
    return parent;
}

ZombieMovement& ZombieScene::walker(const glm::vec3& at, float maxHealth, std::vector<glm::vec3> route) {
    const std::string name = "Walker" + std::to_string(++made_);
    gh::GameObject& z = zombieObject(name, at, 1.0f);
    ZombieMovement& w = z.addComponent<ZombieMovement>();
    w.Ztype = ZombieType::NormalEnenmy;
    w.maxHealth = maxHealth;
    w.health = s.engine.createObject("health", &z.transform());
    // Without a route the only point is the walker's own place, so it has nowhere else to go.
    if (route.empty()) route = {at};
    // The path is a separate object, not a child of the walker, so its points stay put while the
    // walker moves.
    w.pathparent = path(name + "Path", route);
    colliderChild(z, "EnemyZombie");
    return w;
}

std::vector<gh::Ref<gh::GameObject>> ZombieScene::routePoints(const std::string& name,
                                                             const std::vector<glm::vec3>& points) {
    // These points have no common parent and all share one name; only their place in the returned
    // list gives the order.
    std::vector<gh::Ref<gh::GameObject>> out;
    for (const glm::vec3& p : points) {
        gh::GameObject& point = s.engine.createObject(name);
        point.transform().setPosition(p);
        out.emplace_back(point);
    }
    return out;
}

PowerUpZombie& ZombieScene::carrier(ZombieType kind, const glm::vec3& at, std::vector<glm::vec3> route) {
    gh::GameObject& z = zombieObject("Carrier" + std::to_string(++made_), at, 1.0f);
    PowerUpZombie& c = z.addComponent<PowerUpZombie>();
    c.Ztype = kind;
    // As with the walker, an empty route becomes a single point where the carrier stands.
    c.refPoints = routePoints("CarrierPoint", route.empty() ? std::vector<glm::vec3>{at} : route);
    colliderChild(z, "PZombie");
    return c;
}

EnemyZombie& ZombieScene::attacker(ZombieType kind, const glm::vec3& at, float maxHealth, bool chases) {
    gh::GameObject& z = zombieObject("Attacker" + std::to_string(++made_), at, 1.0f);
    EnemyZombie& a = z.addComponent<EnemyZombie>();
    a.Ztype = kind;
    a.maxHealth = maxHealth;
    // The script's flag is the reverse of the argument: an attacker that does not chase is set to
    // follow a path, and since none is given here it stays put.
    a.isfollowpath = !chases;
    a.health = s.engine.createObject("health", &z.transform());
    colliderChild(z, "EnemyZombie");
    return a;
}

RunnerZombie& ZombieScene::runner(const glm::vec3& at, float maxHealth, std::vector<glm::vec3> route) {
    gh::GameObject& z = zombieObject("Runner" + std::to_string(++made_), at, 1.0f);
    RunnerZombie& r = z.addComponent<RunnerZombie>();
    r.Ztype = ZombieType::RunnerZ;
    r.maxHealth = maxHealth;
    r.health = s.engine.createObject("health", &z.transform());
    r.refPoints = routePoints("RunnerPoint", route.empty() ? std::vector<glm::vec3>{at} : route);
    colliderChild(z, "EnemyZombie");
    return r;
}

gh::GameObject& ZombieScene::levelRoute(const std::string& name, const std::vector<glm::vec3>& points) {
    gh::GameObject& route = path(name, points);
    // Only the parent carries the tag; the points beneath it are left untagged.
    route.tag = "Route";
    return route;
}

gh::GameObject& ZombieScene::colliderOf(Enemy& zombie) {
    // The result of the search is used unchecked, so the zombie must have been given its child by
    // colliderChild().
    return zombie.transform().find("Collider")->gameObject();
}
