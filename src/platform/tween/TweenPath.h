#pragma once
// A smooth curve through a list of points, walked at an even speed by distance along it.
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace gh {

class TweenPath {
public:
    // Keeps its storage between uses, so a reused path does not allocate again.
    void assign(std::span<const glm::vec3> points);
    bool empty() const { return points_.empty(); }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // The point at share s (0..1) of the length: the first point at 0, the last at 1.
    glm::vec3 at(float s) const;
    // The unit direction of travel at share s; zero where the path has no direction.
    glm::vec3 direction(float s) const;

private:
    // The curve parameter (segment index plus the share within it) at share s of the length.
    float parameterAt(float s) const;
    glm::vec3 evaluate(float u) const;

    std::vector<glm::vec3> points_;
    std::vector<float> lengths_;  // running length at each sample
};

}  // namespace gh
