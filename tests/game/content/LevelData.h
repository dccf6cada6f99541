#pragma once
// Reads one level of a theme scene as the game sets it up and lists what would keep it from being
// won: ground without a navmesh, zombies, routes, target points or carriers the truck cannot reach,
// too few zombies for the target, and carriers that do not match the briefing.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace gh {
class Engine;
class GameObject;
}  // namespace gh

struct LevelFindings {
    bool sceneMissing = false;
    bool noZombies = false;  // the layout holds none yet and no spawner feeds it
    std::vector<std::string> faults;
    int walkers = 0, runners = 0, dangerous = 0, carriers = 0, diffuse = 0, timeCarriers = 0;
};

class LevelData {
public:
    explicit LevelData(gh::Engine& engine) : engine_(engine) {}

    // Loads the level's theme scene with the level selected and checks its layout.
    LevelFindings check(int level);

private:
    // A spawner is the active object whose component makes zombies from a list of templates.
    static bool isSpawner(gh::GameObject* obj);
    void countZombies(LevelFindings& out) const;
    void checkObjects(LevelFindings& out);
    void countKind(int kind, LevelFindings& out) const;
    // The object stands on walkable ground joined to where the truck starts.
    void checkReachable(const gh::GameObject& obj, const std::string& what, LevelFindings& out);
    void checkRoute(const gh::GameObject& zombie, LevelFindings& out);
    void checkTargetPoints(LevelFindings& out);
    void checkSpawner(LevelFindings& out);
    void checkCounts(LevelFindings& out) const;

    gh::Engine& engine_;
    int level_ = 0;
    std::string where_;  // scene, layout and level, for every message
    glm::vec3 start_{0.0f};
    bool spawner_ = false;
};
