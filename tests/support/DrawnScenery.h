#pragma once
// Things as the player sees them drawn, whatever their colliders say: the scenery (every
// primitive of a model or mesh renderer that nothing moves: no body, agent or flyer above it), or
// one object with its children. Asks whether a line of sight passes through any of it.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/render/ModelPart.h"

namespace gh {
class Engine;
class GameObject;
}  // namespace gh

namespace gh::test {

class DrawnScenery {
public:
    // What stands drawn now in the scene: call it once the level is set up.
    static DrawnScenery scenery(Engine& engine);
    // The object and its children as drawn now (a truck).
    static DrawnScenery of(const GameObject& root);
    // The first drawn thing the segment passes through, or null when the way is clear.
    const GameObject* blocks(const glm::vec3& from, const glm::vec3& to) const;
    size_t parts() const { return parts_.size(); }
    // What hangs apart: the owners and centres of the parts outside the drawing's largest piece,
    // parts whose boxes come within gap metres of each other counting as joined.
    std::string apart(float gap) const;

private:
    struct Part {
        const GameObject* owner;
        PrimitiveShape shape;
        glm::mat4 toUnit;  // world to the unit shape's own space
        glm::vec3 centre;
        float radius;  // of a sphere round it, to skip it quickly
    };
    void addDrawing(const GameObject& obj);
    void add(const GameObject& owner, PrimitiveShape shape, const glm::mat4& partToWorld);
    std::vector<Part> parts_;
};

}  // namespace gh::test
