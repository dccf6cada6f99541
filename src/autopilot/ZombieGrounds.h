#pragma once
// Where zombies are found when none is left to drive at: the points of the routes the level's
// zombies walk, and the spawners that fill a level.
#include <glm/vec3.hpp>
#include <optional>

namespace gh {

class Engine;

class ZombieGrounds {
public:
    // The nearest such point farther than `beyond` metres from `from`; none when the level has none.
    static std::optional<glm::vec3> nearest(Engine& engine, const glm::vec3& from, float beyond);
};

}  // namespace gh
