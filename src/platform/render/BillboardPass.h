#pragma once
// Draws camera-facing quads in the world: health bars, particles and vehicles' crash sparks.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/ShaderProgram.h"

namespace gh {

class Engine;
class HealthBar;
class ParticleEffect;
class SparkEmitter;
struct CameraView;

class BillboardPass {
public:
    ~BillboardPass();
    bool init(GlApi api, std::string& error);
    // Lays out this frame's quads and returns a hash of them; submit() then draws them.
    uint64_t gather(const Engine& engine, const CameraView& view);
    void submit(const CameraView& view);
    int lastQuadCount() const { return int(vertices_.size() / 6); }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;      // -1..1 across the quad
        glm::vec4 colour;
        float round;       // 1: a soft disc, 0: a solid rectangle
    };
    void addQuad(const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up, glm::vec2 half,
                 const glm::vec4& colour, float round);
    void addHealthBar(const HealthBar& bar, const CameraView& view);
    void addParticles(const ParticleEffect& effect, const CameraView& view);
    void addCrashSparks(const SparkEmitter& emitter, const CameraView& view, double now);

    ShaderProgram shader_;
    int uViewProj_ = -1;
    unsigned vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace gh
