#pragma once
// Draws quads in the world in one go: health bars, particles, vehicles' crash sparks, dust,
// tyre marks and nitro flames, and zombies' splashes.
#include <cstdint>
#include <string>

#include "platform/render/BillboardBatch.h"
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
    int lastQuadCount() const { return batch_.quadCount(); }
    // How many dust puffs and splash drops are thrown, 0..1 (a quality step).
    void setParticleAmount(float amount) { particleAmount_ = amount; }
    float particleAmount() const { return particleAmount_; }

private:
    void addHealthBar(const HealthBar& bar, const CameraView& view);
    void addParticles(const ParticleEffect& effect, const CameraView& view);
    void addCrashSparks(const SparkEmitter& emitter, const CameraView& view, double now);

    ShaderProgram shader_;
    int uViewProj_ = -1;
    unsigned vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    BillboardBatch batch_;
    float particleAmount_ = 1.0f;
};

}  // namespace gh
