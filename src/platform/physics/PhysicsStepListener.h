#pragma once
// Code that takes part in every physics step (vehicles): called around each Bullet step.
namespace gh {

class PhysicsStepListener {
public:
    virtual ~PhysicsStepListener() = default;
    virtual void beforeStep(float dt) {}
    // After the poses are written back and before collision calls go out.
    virtual void afterStep(float dt) {}
};

}  // namespace gh
