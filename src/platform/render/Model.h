#pragma once
// A model built from primitive parts listed in data: trucks, zombies, carriers, scenery.
// Wheels spin with the object's speed and the steering wheels turn with its turning; the
// limbs follow the pose named by the object's animator.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/ModelPart.h"
#include "platform/render/ModelPose.h"

namespace gh {

class Model : public Component {
    GH_COMPONENT(Model)
public:
    std::vector<ModelPart> parts;
    float maxSteerDegrees = 32.0f;

    void reflect(Reflect& r) override;
    bool drawnOnly() const override { return true; }
    void start() override;
    // Brings the pose up to now: the animator's pose, the cycle's time and the wheels' turn since
    // it was last posed. The renderer calls it before it draws, so headless nothing is posed.
    void catchUp();

    // The pose shown from now on; the same pose again keeps its cycle running.
    void setPose(const std::string& pose);
    const PoseState& poseState() const { return state_; }
    // Advances wheels and pose for dt seconds of movement from the last pose of the object.
    void advance(float dt);

    // Front-to-back distance between steering and fixed wheels; 0 without both.
    float wheelBase() const;
    float wheelRadius() const;

private:
    PoseState state_;
    glm::vec3 lastPosition_{0.0f};
    glm::vec3 lastForward_{0.0f, 0.0f, -1.0f};
    bool tracked_ = false;
    int64_t posedAt_ = 0;  // game ticks
};

}  // namespace gh
