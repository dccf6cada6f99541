#pragma once
// How much of the sky a point of the ground sees past the props standing on it: darker next to a
// wall or a crate's foot, most in a corner between two. Baked into the ground's vertices at load.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace gh {

class GroundOcclusion {
public:
    // Where a prop stands on the ground: a rectangle (centre and half-axes, in the ground's
    // plane x, z) and how tall the prop rises above it.
    struct Footprint {
        glm::vec2 centre{0.0f};
        glm::vec2 halfX{0.5f, 0.0f}, halfZ{0.0f, 0.5f};
        float height = 1.0f;
    };

    // The footprint of a unit box drawn with this matrix, or none when its bottom is off the
    // ground at groundY (a lamp's head, a roof).
    static std::optional<Footprint> footprintOf(const glm::mat4& model, float groundY);
    // 1 in the open, down to Darkest right against a tall prop.
    static float at(glm::vec2 point, const std::vector<Footprint>& footprints);
    // Metres from the point to the footprint's rectangle; 0 inside it.
    static float distance(glm::vec2 point, const Footprint& f);
    // Metres from a footprint's edge that its shade reaches.
    static float reach(const Footprint& f);

    static constexpr float Darkest = 0.45f;
};

}  // namespace gh
