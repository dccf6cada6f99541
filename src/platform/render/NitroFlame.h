#pragma once
// The flame a burning nitro blows out of each exhaust: a white-hot core at the pipe and tongues
// that redden and fade as they stream back. Drawn from the game time alone, so it keeps no state.
#include <glm/vec3.hpp>

namespace gh {

class BillboardBatch;
struct CameraView;

struct Exhaust {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // the way the flame blows
};

class NitroFlame {
public:
    static constexpr int Tongues = 9;      // per exhaust
    static constexpr float Length = 1.3f;  // metres the flame reaches
    static constexpr float Cycle = 0.18f;  // seconds a tongue takes to burn out

    static void add(BillboardBatch& batch, const Exhaust& exhaust, const CameraView& view, double now);
};

}  // namespace gh
