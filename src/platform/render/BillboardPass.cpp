/*
 * Collects the quads of all live effects into one batch on the CPU, then draws that batch with a
 * single call. gather() rebuilds the batch from scratch and touches no GL, so its hash can be
 * compared before deciding on submit(), which draws whatever the last gather() left. init() must
 * have succeeded before submit(). Quads blend in the order they were added, which is the order of
 * the engine's components, not their distance from the camera.
 */
#include "platform/render/BillboardPass.h"

#include "platform/render/Gl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/ByteHash.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrivingEffects.h"
#include "platform/render/HealthBar.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SparkEmitter.h"
#include "platform/render/SplashLook.h"

namespace gh {

namespace {

const char* VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aRound;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColour;
out float vRound;
void main() {
    vUv = aUv;
    vColour = aColour;
    vRound = aRound;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// A disc is opaque out to 0.4 of its radius and fades to nothing at 1: at 0.7 the smoothstep gives
// 0.5, so half the alpha is left. The quad's corners lie beyond 1 and are discarded.
const char* FragmentSource = R"(
in vec2 vUv;
in vec4 vColour;
in float vRound;
out vec4 fragColour;
void main() {
    float edge = vRound > 0.5 ? 1.0 - smoothstep(0.4, 1.0, length(vUv)) : 1.0;
    if (edge <= 0.0) discard;
    fragColour = vec4(vColour.rgb, vColour.a * edge);
}
)";

}  // namespace

// Needs the GL context still current if init() got as far as making the buffers; otherwise both
// names are 0 and no GL call is made.
BillboardPass::~BillboardPass() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool BillboardPass::init(GlApi api, std::string& error) {
    if (!shader_.build(api, VertexSource, FragmentSource, error)) return false;
    uViewProj_ = shader_.uniform("uViewProj");
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    // The buffer must be bound before the pointers below are set: each one records the buffer
    // bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    using Vertex = BillboardBatch::Vertex;
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, round)));
    glBindVertexArray(0);
    batch_.reserve(1024);
    return true;
}

void BillboardPass::addHealthBar(const HealthBar& bar, const CameraView& view) {
    const glm::vec3 centre = bar.transform().position();
    const glm::vec2 half(0.5f * bar.width, 0.5f * bar.height);
    // The back plate a touch larger, then the fill growing from the left edge.
    batch_.addQuad(centre, view.right, view.up, half + glm::vec2(0.03f), bar.backColour, 0.0f);
    const float fill = bar.fill();
    if (fill <= 0.0f) return;
    const glm::vec3 left = centre - view.right * half.x;
    // Drawn slightly towards the camera so it never fights the plate.
    const glm::vec3 towards = glm::normalize(view.position - centre) * 0.01f;
    // Centred half the filled width in from the left edge, so the bar shrinks towards the left.
    // With a width of 2 and a fill of 0.25, left is at -1, the centre at -0.75 and the half width
    // 0.25, covering -1 to -0.5.
    batch_.addQuad(left + view.right * (half.x * fill) + towards, view.right, view.up, {half.x * fill, half.y},
            bar.currentFillColour(), 0.0f);
}

void BillboardPass::addParticles(const ParticleEffect& effect, const CameraView& view) {
    for (const Particle& p : effect.particles()) {
        if (p.life <= 0.0f) continue;
        const float s = 0.5f * effect.sizeAt(p);
        batch_.addQuad(p.position, view.right, view.up, {s, s}, effect.colourAt(p), 1.0f);
    }
}

// Keeps no state per spark: each position is worked out from the burst's age alone, so frame rate
// does not alter the paths and a paused clock holds them still.
void BillboardPass::addCrashSparks(const SparkEmitter& emitter, const CameraView& view, double now) {
    constexpr float Life = 0.45f, Gravity = 9.81f;
    // Takes the smaller of the two, so the loop never reads past the end of the list.
    const size_t count = std::min(emitter.sparkCount(), emitter.sparks().size());
    for (size_t b = 0; b < count; ++b) {
        const SparkBurst& burst = emitter.sparks()[b];
        const auto age = float(now - burst.time);
        if (age < 0.0f || age > Life) continue;
        // Each burst fans out the same way every frame: the directions come from its index.
        const int n = 4 + int(12.0f * burst.strength);
        // Normalizing a zero vector would give NaN positions, so a burst without a normal goes
        // straight up.
        const glm::vec3 n0 = glm::length(burst.normal) > 0.0f ? glm::normalize(burst.normal) : glm::vec3(0, 1, 0);
        for (int i = 0; i < n; ++i) {
            const float a = float(i) * 2.39996f + float(b);  // the golden angle spreads them evenly
            // The height steps through five values from 0.35 to 0.75, which tilts the fan upwards.
            // The vector is always longer than 1, so adding the unit normal can never cancel it to
            // zero before the normalize below.
            const glm::vec3 side(std::cos(a), 0.35f + 0.5f * float((i * 7) % 5) / 5.0f, std::sin(a));
            const glm::vec3 dir = glm::normalize(n0 + side);
            const float speed = 3.0f + 5.0f * burst.strength;
            glm::vec3 p = burst.position + dir * speed * age;
            p.y -= 0.5f * Gravity * age * age;
            const float fade = 1.0f - age / Life;
            batch_.addQuad(p, view.right, view.up, glm::vec2(0.06f + 0.04f * fade), {1.0f, 0.8f, 0.3f, fade}, 1.0f);
        }
    }
}

uint64_t BillboardPass::gather(const Engine& engine, const CameraView& view) {
    batch_.clear();
    const double now = engine.time().time();
    for (Component* c : engine.liveComponents()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* bar = componentCast<HealthBar>(c)) addHealthBar(*bar, view);
        else if (auto* fx = componentCast<ParticleEffect>(c)) addParticles(*fx, view);
        // Checked apart from the chain above, since one component can be several of these at once.
        // The dust and marks are read as the last catchUp() left them; nothing here moves them on.
        if (auto* driven = componentCast<DrivingEffects>(c)) driven->addQuads(batch_, view, now);
        if (auto* sparks = componentCast<SparkEmitter>(c)) addCrashSparks(*sparks, view, now);
        if (auto* splashes = componentCast<SplashEmitter>(c)) SplashLook::add(batch_, *splashes, view, now, particleAmount_);
    }
    ByteHash hash;
    const auto& vertices = batch_.vertices();
    // Hashing raw bytes works because a vertex is made of floats alone, with no padding of
    // undefined content. Any moved, recoloured or reordered quad changes the bytes.
    hash.addBytes(vertices.data(), vertices.size() * sizeof(BillboardBatch::Vertex));
    return hash.value();
}

void BillboardPass::submit(const CameraView& view) {
    const auto& vertices = batch_.vertices();
    if (vertices.empty()) return;
    shader_.use();
    ShaderProgram::set(uViewProj_, view.projection * view.view);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices.size() * sizeof(BillboardBatch::Vertex);
    // Storage is made on the first draw and grows to twice the need, so a slowly rising count does
    // not reallocate each frame. 100 quads of 40-byte vertices take 24000 bytes and reserve 48000.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());
    glEnable(GL_DEPTH_TEST);
    // Quads are hidden by the scene but write no depth, so overlapping ones blend instead of
    // cutting each other out.
    glDepthMask(GL_FALSE);
    // Quads lying in the world may show either side to the camera.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    // A depth clear obeys this mask too, so leaving it off would keep old depth into the next
    // frame.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace gh
