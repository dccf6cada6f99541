#pragma once
// A small level view built in code for the render tests and the benchmark: ground, a truck,
// zombies, a wall, a camera, lighting and a HUD label.
#include <glm/vec3.hpp>
#include <string>

namespace gh {

class Engine;
class GameObject;

struct RenderTestScene {
    GameObject* truck = nullptr;
    GameObject* ground = nullptr;
    GameObject* camera = nullptr;
    GameObject* label = nullptr;
    glm::vec3 groundSpot{0.0f};  // a point of open ground in view

    static RenderTestScene build(Engine& engine, const std::string& labelText = "KILLS 3/15", int zombies = 6);
};

}  // namespace gh
