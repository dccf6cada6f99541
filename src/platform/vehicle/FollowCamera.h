#pragma once
// Moves its object (a Camera) after the truck it is given: behind it at a distance and height,
// smoothed, looking at it, shaken by the truck's crashes. The chase camera and the high, far
// camera are two of these with different distances.
//
// The camera keeps the truck in sight (SightLine): whatever static stands between the truck's
// middle and the camera's place (a wall, a ramp, a tree's crown; not zombies or other bodies)
// brings the camera in front of it at once, and it goes back out at its follow pace once the
// way is clear.
#include "platform/core/Component.h"
#include "platform/vehicle/SightLine.h"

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
    SightLine sight;               // its reach as walls allow (wallMargin, nearest, middleHeight)

    void reflect(Reflect& r) override;
    void start() override;
    void lateUpdate() override;

    void follow(GameObject& truck);
    // Jumps to its place behind the target at once.
    void snap();

private:
    glm::vec3 wantedPosition();
    glm::vec3 lookPoint() const;
    // Stands at the smoothed place, or as near it as walls allow, looking at the truck.
    glm::vec3 stand(float dt);
    glm::vec3 heading_{0.0f, 0.0f, -1.0f};
    glm::vec3 smoothed_{0.0f};
};

}  // namespace gh
