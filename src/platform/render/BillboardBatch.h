#pragma once
// This frame's quads in the world (camera-facing or lying on the ground), as the billboard pass
// draws them in one go. Needs no GL: the effects that fill it are checked without a window.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace gh {

class BillboardBatch {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;      // -1..1 across the quad
        glm::vec4 colour;
        float round;       // 1: a soft disc, 0: a solid rectangle
    };

    // A quad round `centre` spanning half.x along right and half.y along up.
    void addQuad(const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up, glm::vec2 half,
                 const glm::vec4& colour, float round);
    // A quad from its corners, in order round its edge.
    void addCorners(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                    const glm::vec4& colour, float round);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    int quadCount() const { return int(vertices_.size() / 6); }
    void clear() { vertices_.clear(); }
    void reserve(size_t quads) { vertices_.reserve(6 * quads); }

private:
    std::vector<Vertex> vertices_;
};

}  // namespace gh
