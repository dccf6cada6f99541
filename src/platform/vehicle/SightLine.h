#pragma once
// Keeps a camera where it sees the truck: a ball swept from the truck's middle towards the place
// the camera wants stops at the first static collider or view blocker (walls, props, ramps, tree
// crowns; not zombies or other bodies), and the camera stands there. When that leaves it too
// near the truck to show it (a wall just behind, a crown overhead), it takes the way round,
// higher up or swung aside, with the most room for the least turn. It comes in and round at
// once, so no frame hides the truck, and goes back at its own pace once the way is clear.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace gh {

class Engine;
class Transform;

class SightLine {
public:
    float radius = 0.6f;            // how far the camera, and its view of the truck's middle, keep off walls
    float middleHeight = 0.7f;      // the truck's middle above its origin, in its own axes
    float nearest = 1.0f;           // it never comes nearer the middle than this
    float roomy = 3.5f;             // m from the middle that show the whole truck; nearer, it goes round
    float outSharpness = 5.0f;      // per second: how quickly it goes back out and round

    glm::vec3 middle(const Transform& truck) const;
    // Where the camera stands this frame for the place it wants, `dt` seconds after the last;
    // the first place after a reset is taken at once.
    glm::vec3 place(Engine& engine, const glm::vec3& middle, const glm::vec3& wanted, float dt);
    void reset() { turned_ = false, reach_ = -1.0f; }
    // The turn that keeps the middle where it was in the picture of a camera that looked from
    // `wanted` and now stands at `placed` (for a camera that does not look at the truck itself).
    static glm::quat reframe(const glm::vec3& middle, const glm::vec3& wanted, const glm::vec3& placed);

private:
    // How far the way round the truck is turned from the wanted one, in degrees.
    struct Turn {
        float rise = 0.0f;   // upwards
        float swing = 0.0f;  // about the vertical
    };
    struct Way {
        glm::vec3 direction;
        float reach;  // how far along it is clear
    };
    Way way(Engine& engine, const glm::vec3& middle, const glm::vec3& wanted, Turn turn) const;
    // None when the wanted way has room enough; else the turn with the most room for the least
    // turning, among those with room enough if any. `bestWay` is the way along it.
    Turn roomyTurn(Engine& engine, const glm::vec3& middle, const glm::vec3& wanted, float needed, Way& bestWay) const;
    Turn turn_;
    bool turned_ = false;  // turn_ holds; false before the first place
    float reach_ = -1.0f;  // the distance walls allow now, eased out
};

}  // namespace gh
