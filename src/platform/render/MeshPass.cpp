#include "platform/render/MeshPass.h"

#include "platform/render/Gl.h"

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
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProj;
uniform vec3 uSunDir;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
uniform vec3 uEye;
out vec3 vLit;
out vec3 vFromEye;
// The model matrix's cofactors turn normals as its inverse transpose does, up to a length the
// normalize takes away, without an inverse; a mirrored matrix would turn them inside out.
vec3 worldNormal(mat3 m, vec3 n) {
    vec3 c = cross(m[1], m[2]) * n.x + cross(m[2], m[0]) * n.y + cross(m[0], m[1]) * n.z;
    return normalize(dot(m[0], cross(m[1], m[2])) < 0.0 ? -c : c);
}
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vFromEye = world.xyz - uEye;
    vec3 n = worldNormal(mat3(aModel), aNormal);
    float sun = max(dot(n, -uSunDir), 0.0);
    // Sky light from above, a little bounce from below.
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    vLit = aColour.rgb * (ambient + uSunColour * sun);
    gl_Position = uViewProj * world;
}
)";

const char* FragmentSource = R"(
in vec3 vLit;
in vec3 vFromEye;
uniform vec3 uFogColour;
uniform vec2 uFogLine;
out vec4 fragColour;
void main() {
    float fog = clamp(length(vFromEye) * uFogLine.x + uFogLine.y, 0.0, 1.0);
    fragColour = vec4(mix(vLit, uFogColour, fog), 1.0);
}
)";

// What a primitive shape hands the sink for its mesh.
const std::shared_ptr<Mesh> NoMesh;

}  // namespace

bool MeshPass::init(GlApi api, std::string& error) {
    if (!shader_.build(api, VertexSource, FragmentSource, error)) return false;
    uViewProj_ = shader_.uniform("uViewProj");
    uSunDir_ = shader_.uniform("uSunDir");
    uSunColour_ = shader_.uniform("uSunColour");
    uAmbient_ = shader_.uniform("uAmbient");
    uFogColour_ = shader_.uniform("uFogColour");
    uFogLine_ = shader_.uniform("uFogLine");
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

void MeshPass::gather(const Engine& engine) {
    batches_.clear();
    visit(engine, [this](const std::shared_ptr<Mesh>& mesh, int shape, const glm::mat4& model, const glm::vec4& colour) {
        batches_.add(mesh ? gpuFor(mesh) : shapes_[shape], model, colour);
    });
    batches_.upload();
}

void MeshPass::draw(const Engine& engine, const CameraView& view, const SceneLighting& light) {
    gather(engine);
    shader_.use();
    ShaderProgram::set(uViewProj_, view.projection * view.view);
    const glm::vec3 sun = glm::length(light.sunDirection) > 0.0f ? glm::normalize(light.sunDirection)
                                                                  : glm::vec3(0, -1, 0);
    ShaderProgram::set(uSunDir_, sun);
    ShaderProgram::set(uSunColour_, glm::vec3(light.sunColour));
    ShaderProgram::set(uAmbient_, glm::vec3(light.ambientColour));
    ShaderProgram::set(uFogColour_, glm::vec3(light.fogColour));
    // The fog's share rises along a line from 0 at its start to 1 at its end.
    const float fogScale = 1.0f / std::max(light.fogEnd - light.fogStart, 0.001f);
    ShaderProgram::set(uFogLine_, glm::vec2(fogScale, -light.fogStart * fogScale));
    ShaderProgram::set(uEye_, view.position);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    drawCount_ = batches_.draw();
    if (++frames_ % 300 == 0) dropStaleMeshes();
}

}  // namespace gh
