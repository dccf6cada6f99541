#include "platform/render/MeshPass.h"

#include "platform/render/Gl.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/ByteHash.h"
#include "platform/render/CameraView.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ModelPose.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/ShapeMeshes.h"

namespace gh {

namespace {

// Lit at the vertices: the shapes are low-poly and mostly flat, so the picture is the same, and a
// software renderer spends its time per pixel. Fog stays per pixel, as distance across a large
// ground triangle does not interpolate.
const char* VertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform vec4 uColour;
uniform vec3 uSunDir;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
out vec3 vLit;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vec3 n = normalize(uNormal * aNormal);
    float sun = max(dot(n, -uSunDir), 0.0);
    // Sky light from above, a little bounce from below.
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    vLit = uColour.rgb * (ambient + uSunColour * sun);
    gl_Position = uViewProj * world;
}
)";

const char* FragmentSource = R"(
in vec3 vLit;
in vec3 vWorld;
uniform vec4 uColour;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
uniform vec3 uEye;
out vec4 fragColour;
void main() {
    float d = distance(vWorld, uEye);
    float fog = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColour = vec4(mix(vLit, uFogColour, fog), uColour.a);
}
)";

// Components may not move an object by scale alone; a zero scale would poison the normal matrix.
glm::mat3 normalMatrix(const glm::mat4& model) {
    const float det = glm::determinant(glm::mat3(model));
    if (std::abs(det) < 1e-12f) return glm::mat3(1.0f);
    return glm::inverseTranspose(glm::mat3(model));
}

// What a primitive shape hands the sink for its mesh.
const std::shared_ptr<Mesh> NoMesh;

}  // namespace

bool MeshPass::init(GlApi api, std::string& error) {
    if (!shader_.build(api, VertexSource, FragmentSource, error)) return false;
    uViewProj_ = shader_.uniform("uViewProj");
    uModel_ = shader_.uniform("uModel");
    uNormal_ = shader_.uniform("uNormal");
    uColour_ = shader_.uniform("uColour");
    uSunDir_ = shader_.uniform("uSunDir");
    uSunColour_ = shader_.uniform("uSunColour");
    uAmbient_ = shader_.uniform("uAmbient");
    uFogColour_ = shader_.uniform("uFogColour");
    uFogRange_ = shader_.uniform("uFogRange");
    uEye_ = shader_.uniform("uEye");
    for (int i = 0; i < PrimitiveShapeCount; ++i) shapes_[i].upload(*ShapeMeshes::unit(PrimitiveShape(i)));
    return true;
}

const GpuMesh& MeshPass::gpuFor(const std::shared_ptr<Mesh>& mesh) {
    Uploaded& u = meshes_[mesh.get()];
    if (!u.gpu || u.source.lock() != mesh || u.revision != mesh->revision()) {
        if (!u.gpu) u.gpu = std::make_unique<GpuMesh>();
        u.gpu->upload(*mesh);
        u.revision = mesh->revision();
        u.source = mesh;
    }
    return *u.gpu;
}

void MeshPass::dropStaleMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) it = meshes_.erase(it);
        else ++it;
    }
}

void MeshPass::drawOne(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour) {
    ShaderProgram::set(uModel_, model);
    glUniformMatrix3fv(uNormal_, 1, GL_FALSE, &normalMatrix(model)[0][0]);
    // A mirrored part (a negative scale) turns its triangles round.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CW : GL_CCW);
    ShaderProgram::set(uColour_, colour);
    mesh.draw();
    ++drawCount_;
}

// Walks what the scene draws, in order: each piece's mesh (or primitive shape), world matrix
// and colour go to the sink, which draws them or hashes them.
template <class Sink>
void MeshPass::visit(const Engine& engine, Sink&& sink) {
    for (Component* c : engine.liveComponents()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* r = componentCast<MeshRenderer>(c)) visitRenderer(*r, sink);
        else if (auto* m = componentCast<Model>(c)) visitModel(*m, sink);
    }
}

template <class Sink>
void MeshPass::visitRenderer(const MeshRenderer& r, Sink& sink) {
    const glm::mat4 world = r.transform().localToWorld();
    if (r.mesh) {
        sink(r.mesh, -1, world, r.colour);
        return;
    }
    const int shape = int(r.shape);
    if (shape < 0 || shape >= PrimitiveShapeCount) return;
    sink(NoMesh, shape, glm::scale(world, r.size), r.colour);
}

template <class Sink>
void MeshPass::visitModel(const Model& m, Sink& sink) {
    const PoseState& pose = m.poseState();
    const glm::mat4 world = m.transform().localToWorld() * ModelPose::root(pose);
    for (const ModelPart& p : m.parts) {
        const int shape = int(p.shape);
        if (shape < 0 || shape >= PrimitiveShapeCount) continue;
        sink(NoMesh, shape, world * ModelPose::part(p, pose), p.colour);
    }
}

uint64_t MeshPass::signature(const Engine& engine) {
    ByteHash hash;
    visit(engine, [&hash](const std::shared_ptr<Mesh>& mesh, int shape, const glm::mat4& model, const glm::vec4& colour) {
        hash.add(mesh.get());
        hash.add(mesh ? mesh->revision() : uint64_t(0));
        hash.add(shape);
        hash.add(model);
        hash.add(colour);
    });
    return hash.value();
}

void MeshPass::draw(const Engine& engine, const CameraView& view, const SceneLighting& light) {
    drawCount_ = 0;
    shader_.use();
    ShaderProgram::set(uViewProj_, view.projection * view.view);
    const glm::vec3 sun = glm::length(light.sunDirection) > 0.0f ? glm::normalize(light.sunDirection)
                                                                  : glm::vec3(0, -1, 0);
    ShaderProgram::set(uSunDir_, sun);
    ShaderProgram::set(uSunColour_, glm::vec3(light.sunColour));
    ShaderProgram::set(uAmbient_, glm::vec3(light.ambientColour));
    ShaderProgram::set(uFogColour_, glm::vec3(light.fogColour));
    ShaderProgram::set(uFogRange_, glm::vec2(light.fogStart, light.fogEnd));
    ShaderProgram::set(uEye_, view.position);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    visit(engine, [this](const std::shared_ptr<Mesh>& mesh, int shape, const glm::mat4& model, const glm::vec4& colour) {
        drawOne(mesh ? gpuFor(mesh) : shapes_[shape], model, colour);
    });
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    if (++frames_ % 300 == 0) dropStaleMeshes();
}

}  // namespace gh
