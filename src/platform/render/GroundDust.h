#pragma once
// Loose ground (sand, dirt, snow) on a collider's object: the truck's wheels throw dust of its
// colour, the more the faster and the more they slip. Ground without one throws none.
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace gh {

class GroundDust : public Component {
    GH_COMPONENT(GroundDust)
public:
    glm::vec4 colour{0.75f, 0.65f, 0.5f, 0.5f};  // alpha: how thick the dust hangs
    float amount = 1.0f;                          // 1 for sand; less for firmer ground

    void reflect(Reflect& r) override;
    bool drawnOnly() const override { return true; }
};

}  // namespace gh
