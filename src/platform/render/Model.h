#pragma once
// A model built from primitive parts listed in data: trucks, zombies, carriers, scenery.
// Wheels spin with the object's speed, steer with its turning and ride on the springs of the
// wheels it is drawn on; a figure's limbs follow the pose named by the object's animator, its
// gait the ground it covers.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/ModelPart.h"
#include "platform/render/PoseState.h"

namespace gh {

class Animator;
class WheelHubs;

class Model : public Component {
    GH_COMPONENT(Model)
public:
    std::vector<ModelPart> parts;
    float maxSteerDegrees = 32.0f;
    // Metres the drawing stands above its object, negative below: a zombie's object rides the
    // crowd's walkable surface, which lies a voxel (0.2 m) above the ground it stands for.
    float footing = 0.0f;

    void reflect(Reflect& r) override;
    bool drawnOnly() const override { return true; }
    void start() override;
    // Brings the pose up to now: the animator's pose, the cycle's time, the ground walked and
    // the wheels' turn since it was last posed, the springs as they are. The renderer calls it
    // before it draws, so headless nothing is posed.
    void catchUp();

    // The pose shown from now on, blended from the figure as it stands; the same pose again
    // keeps its cycle running.
    void setPose(const std::string& pose);
    const PoseState& poseState() const { return state_; }
    // Advances wheels and pose for dt seconds of movement from the last pose of the object.
    void advance(float dt);

    // Front-to-back distance between steering and fixed wheels; 0 without both.
    float wheelBase() const;
    float wheelRadius() const;

private:
    void followAnimator(const Animator& animator);
    void walkOn(float metres, float dt);
    void rideSprings();
    const WheelHubs* hubs() const;

    PoseState state_;
    glm::vec3 lastPosition_{0.0f};
    glm::vec3 lastForward_{0.0f, 0.0f, -1.0f};
    bool tracked_ = false;
    bool chasing_ = false;  // the animator's word, eased into the pose's hurry
    int64_t posedAt_ = 0;  // game ticks
};

}  // namespace gh
