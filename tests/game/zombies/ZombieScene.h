#pragma once
// A level built in code with walkable ground, target points and zombies made as the prefabs make
// them (agent, animator, health bar, collider child with relay, trigger and pushed body), on the
// real physics and navmesh. The truck floats just above the ground and is moved by its body.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "LevelScene.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "zombies/EnemyZombie.h"
#include "zombies/PowerUpZombie.h"
#include "zombies/RunnerZombie.h"
#include "zombies/ZombieMovement.h"
#include "zombies/colliderScript.h"

class ZombieScene {
public:
    ZombieScene();

    LevelScene s;
    gh::Engine& engine() { return s.engine; }

    // Builds the level for the truck number on `level`, with target points where given, and
    // closes the briefing so time runs.
    void play(int car = 1, int level = 3, std::vector<glm::vec3> targets = {{60, 0, 60}, {-60, 0, 60}});

    // A walker standing at `at` with route points (children of its path parent) where given.
    ZombieMovement& walker(const glm::vec3& at, float maxHealth = 6.0f, std::vector<glm::vec3> route = {});
    // A walker at `at` held still after its first frame, for the truck to meet where it stands.
    ZombieMovement& standingWalker(const glm::vec3& at, float maxHealth = 6.0f);
    PowerUpZombie& carrier(ZombieType kind, const glm::vec3& at, std::vector<glm::vec3> route = {});
    // A blaster, deform or fire zombie; it stands where it is put unless it `chases`.
    EnemyZombie& attacker(ZombieType kind, const glm::vec3& at, float maxHealth = 6.0f, bool chases = false);
    RunnerZombie& runner(const glm::vec3& at, float maxHealth = 6.0f, std::vector<glm::vec3> route = {});
    // A route of the level: a "Route"-tagged object whose children are its points.
    gh::GameObject& levelRoute(const std::string& name, const std::vector<glm::vec3>& points);

    TruckStatus& truck() { return *TruckStatus::instance; }
    gh::RigidBody& truckBody() { return *s.bodies[size_t(car_ - 1)]; }
    // Puts the truck at `at` (just above the ground) moving at `velocity`.
    void placeTruck(const glm::vec3& at, const glm::vec3& velocity = glm::vec3(0.0f));
    // The truck comes from 8 m off at 15 m/s (54 km/h) and runs on through whatever stands at `at`.
    void runInto(const glm::vec3& at, double seconds = 1.0);
    // The speed in m/s that reads exactly `kmh` on the truck's speedometer.
    static float metresPerSecondReading(float kmh);

    static gh::GameObject& colliderOf(Enemy& zombie);
    static gh::Animator& animOf(Enemy& zombie) { return *zombie.getComponent<gh::Animator>(); }
    static int anim(Enemy& zombie) { return animOf(zombie).getInteger("Anim"); }

    void frame() { s.frame(); }
    void frames(int n) { s.frames(n); }
    void seconds(double t) { s.seconds(t); }

private:
    gh::GameObject& zombieObject(const std::string& name, const glm::vec3& at, float speed);
    gh::GameObject& colliderChild(gh::GameObject& zombie, const std::string& tag);
    gh::GameObject& path(const std::string& name, const std::vector<glm::vec3>& points);
    // Route points given by list rather than as children of a path.
    std::vector<gh::Ref<gh::GameObject>> routePoints(const std::string& name, const std::vector<glm::vec3>& points);
    int car_ = 1;
    int made_ = 0;
};
