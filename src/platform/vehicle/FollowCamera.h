#pragma once
// Moves its object (a Camera) after the truck it is given: behind it at a distance and height,
// smoothed, looking at it, shaken by the truck's crashes. The chase camera and the high, far
// camera are two of these with different distances.
//
// The camera keeps the truck in sight: a ray from the point it looks at to its place finds the
// nearest static collider (a wall, a rock; not zombies or other bodies), and the camera comes in
// front of it, quickly but smoothly (pullInSharpness), and goes back out at its follow pace once
// the way is clear.
#include "platform/core/Component.h"

namespace gh {

class FollowCamera : public Component {
    GH_COMPONENT(FollowCamera)
public:
    // The object of the main (chase) camera bears this name, so other scene objects can find it.
    static constexpr const char* MainCameraName = "Cam1";

    Ref<GameObject> target;
    float distance = 7.0f;
    float height = 3.0f;
    float lookHeight = 1.2f;       // the point looked at, above the truck's origin
    float followSharpness = 5.0f;  // per second: how quickly it closes on where it should be
    float shakeMetres = 0.35f;     // the offset at full shake
    float wallMargin = 0.3f;       // how far in front of a wall it stays
    float pullInSharpness = 25.0f; // per second: how quickly a wall pulls it in
    float nearest = 1.0f;          // it never comes closer to the point it looks at than this

    void reflect(Reflect& r) override;
    void start() override;
    void lateUpdate() override;

    void follow(GameObject& truck);
    // Jumps to its place behind the target at once.
    void snap();

private:
    glm::vec3 wantedPosition();
    glm::vec3 lookPoint() const;
    // How far from the look point the way towards `place` is clear of static colliders.
    float clearReach(const glm::vec3& place);
    glm::vec3 heading_{0.0f, 0.0f, -1.0f};
    glm::vec3 smoothed_{0.0f};
    float reach_ = -1.0f;  // the distance walls allow now, eased; below 0 until the first frame
};

}  // namespace gh
