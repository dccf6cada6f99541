#pragma once
// Wheels that ride on springs (the vehicle): where each wheel's centre is now, in its object's
// own space. A model drawn on the same object puts its wheels and suspension arms there.
#include <glm/vec3.hpp>

namespace gh {

class WheelHubs {
public:
    virtual int hubCount() const = 0;
    virtual glm::vec3 hubCentre(int wheel) const = 0;

protected:
    ~WheelHubs() = default;
};

}  // namespace gh
