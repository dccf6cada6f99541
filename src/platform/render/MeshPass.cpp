#include "platform/render/MeshPass.h"

#include "platform/render/Gl.h"

#include <algorithm>
#include <cmath>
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
#include "platform/render/SurfaceShading.h"

namespace gh {

namespace {

// Lit at the vertices: the shapes are low-poly and mostly flat, so the picture is the same, and a
// software renderer spends its time per pixel. Fog stays per pixel, as distance across a large
// ground triangle does not interpolate. Built twice: with SHADOWS defined, the sun's share of the
// light is dimmed per pixel where the sun's depth picture says something stands in its way.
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
#ifdef SHADOWS
uniform mat4 uSunViewProj;
out vec4 vShadow;
// Where the point falls in the sun's picture, looked up a little off the surface (more where the
// sun grazes it, so a face never shades itself), and how much of its light is the sun's.
void passShadow(vec3 world, vec3 n, vec3 sky, vec3 sun) {
    float facing = dot(n, -uSunDir);
    vec3 lifted = world + n * (0.04 + 0.08 * (1.0 - abs(facing)));
    vShadow.xyz = (uSunViewProj * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    float all = dot(sky + sun, vec3(1.0));
    vShadow.w = all > 0.0 ? dot(sun, vec3(1.0)) / all : 0.0;
}
#else
void passShadow(vec3 world, vec3 n, vec3 sky, vec3 sun) {}
#endif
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
    passShadow(world.xyz, n, ambient, uSunColour * sun);
    surfaceVertex(aPosition, aNormal, aModel, world.xyz, ambient + uSunColour * sun);
    gl_Position = uViewProj * world;
}
)";

const char* FragmentSource = R"(
in vec3 vLit;
in vec3 vFromEye;
uniform vec3 uFogColour;
uniform vec2 uFogLine;
out vec4 fragColour;
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
in vec4 vShadow;
// One filtered look-up: four texels' share in the light, so an edge is soft over a texel. Towards
// the square's border the shadows fade out rather than stop on a line.
vec3 shadowed(vec3 lit) {
    float inLight = texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z, 1.0)));
    vec2 edge = abs(vShadow.xy * 2.0 - 1.0);
    inLight = max(inLight, clamp(max(edge.x, edge.y) * 5.0 - 4.0, 0.0, 1.0));
    return lit * (1.0 - vShadow.w * (1.0 - inLight));
}
#else
vec3 shadowed(vec3 lit) { return lit; }
#endif
void main() {
    float distance = length(vFromEye);
    float fog = clamp(distance * uFogLine.x + uFogLine.y, 0.0, 1.0);
    fragColour = vec4(mix(shadowed(surfaceLit(vLit, distance)), uFogColour, fog), 1.0);
}
)";

// The sun's depth picture needs positions only.
const char* DepthVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uSunViewProj;
void main() {
    gl_Position = uSunViewProj * aModel * vec4(aPosition, 1.0);
}
)";

const char* DepthFragmentSource = R"(
void main() {}
)";

// The low shadows: each piece flattened onto the ground along the sun's rays, multiplying what is
// there by the share of the light the sun does not give, less with the fog.
const char* FlatVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec3 uSunDir;
uniform float uGround;
uniform vec3 uEye;
out vec3 vFromEye;
void main() {
    vec3 p = (aModel * vec4(aPosition, 1.0)).xyz;
    p += uSunDir * (max(p.y - uGround, 0.0) / -uSunDir.y);
    p.y = uGround;
    vFromEye = p - uEye;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

const char* FlatFragmentSource = R"(
in vec3 vFromEye;
uniform vec3 uShade;
uniform vec2 uFogLine;
uniform vec2 uFadeLine;
out vec4 fragColour;
void main() {
    float away = length(vFromEye);
    float fade = clamp(max(away * uFogLine.x + uFogLine.y, away * uFadeLine.x + uFadeLine.y), 0.0, 1.0);
    fragColour = vec4(mix(uShade, vec3(1.0), fade), 1.0);
}
)";

// A share rising along a line from 0 at one distance to 1 at another.
glm::vec2 lineFrom(float start, float end) {
    const float scale = 1.0f / std::max(end - start, 0.001f);
    return {scale, -start * scale};
}

glm::vec2 fogLineOf(const SceneLighting& light) { return lineFrom(light.fogStart, light.fogEnd); }

// The low shadows reach this far from the eye, fading out over the last stretch: far shadows are
// small on screen, but a software renderer pays for every pixel of them and of what hides them.
constexpr float FlatReach = 60.0f, FlatFade = 15.0f;

// Low suns would lay shadows across the whole level.
constexpr float LowestSun = 0.25f;

// Whether a sphere reaches into the view, by the six planes of its matrix.
bool sphereInView(const glm::mat4& viewProj, const glm::vec3& centre, float radius) {
    const glm::mat4 m = glm::transpose(viewProj);
    for (int i = 0; i < 6; ++i) {
        const glm::vec4 plane = m[3] + (i % 2 ? -1.0f : 1.0f) * m[i / 2];
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius * glm::length(glm::vec3(plane))) return false;
    }
    return true;
}

// A piece lying low on the ground (a road, a kerb, a marking) shades only a sliver beside itself,
// but laid flat it would cover its whole footprint again.
constexpr float LowestCaster = 0.35f;

float topOf(const glm::mat4& model) {
    return model[3].y + 0.5f * (std::abs(model[0].y) + std::abs(model[1].y) + std::abs(model[2].y));
}

// The sphere round a piece's shadow on the ground: from the piece down the sun's rays to where
// its centre lands. A unit shape fits in a sphere of half the cube's diagonal.
bool shadowInView(const glm::mat4& viewProj, const glm::vec3& eye, const glm::mat4& model, const glm::vec3& sun,
                  float ground) {
    const float size = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                 glm::length(glm::vec3(model[2]))});
    const glm::vec3 centre{model[3]};
    const glm::vec3 landed = centre + sun * (std::max(centre.y - ground, 0.0f) / -sun.y);
    const glm::vec3 middle = (centre + landed) * 0.5f;
    const float radius = 0.87f * size + 0.5f * glm::distance(centre, landed);
    return glm::distance(middle, eye) - radius < FlatReach && sphereInView(viewProj, middle, radius);
}

// Metres from the point to the unit box the matrix draws (0 inside it), along the box's own axes.
float boxDistance(const glm::mat4& model, const glm::vec3& point) {
    const glm::vec3 d = point - glm::vec3(model[3]);
    float outside = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float half = 0.5f * glm::length(glm::vec3(model[k]));
        if (half < 1e-6f) continue;
        const float along = std::abs(glm::dot(d, glm::vec3(model[k]))) / (2.0f * half) - half;
        if (along > 0.0f) outside += along * along;
    }
    return std::sqrt(outside);
}

// What a primitive shape hands the sink for its mesh.
const std::shared_ptr<Mesh> NoMesh;

}  // namespace

bool MeshPass::LitProgram::build(GlApi api, bool shadows, SurfaceShading::Detail detail, std::string& error) {
    const std::string define = shadows ? "#define SHADOWS\n" : "";
    const std::string vs = define + SurfaceShading::vertexPart(detail) + VertexSource;
    const std::string fs = define + SurfaceShading::fragmentPart(detail) + FragmentSource;
    if (!program.build(api, vs.c_str(), fs.c_str(), error)) return false;
    viewProj = program.uniform("uViewProj");
    sunDir = program.uniform("uSunDir");
    sunColour = program.uniform("uSunColour");
    ambient = program.uniform("uAmbient");
    fogColour = program.uniform("uFogColour");
    fogLine = program.uniform("uFogLine");
    eye = program.uniform("uEye");
    sunViewProj = program.uniform("uSunViewProj");
    tilesAMetre = program.uniform("uTilesAMetre");
    detailLine = program.uniform("uDetailLine");
    program.use();
    ShaderProgram::set(program.uniform("uShadowMap"), ShadowUnit);
    ShaderProgram::set(program.uniform("uSurface"), TileUnit);
    return true;
}

void MeshPass::LitProgram::use(const CameraView& view, const SceneLighting& light, const glm::mat4& sunView) const {
    program.use();
    ShaderProgram::set(viewProj, view.projection * view.view);
    ShaderProgram::set(sunDir, light.sunRay());
    ShaderProgram::set(sunColour, glm::vec3(light.sunColour));
    ShaderProgram::set(ambient, glm::vec3(light.ambientColour));
    ShaderProgram::set(fogColour, glm::vec3(light.fogColour));
    ShaderProgram::set(fogLine, fogLineOf(light));
    ShaderProgram::set(eye, view.position);
    ShaderProgram::set(sunViewProj, sunView);
    ShaderProgram::set(detailLine, SurfaceShading::detailLine());
}

bool MeshPass::init(GlApi api, std::string& error) {
    // Textured pieces have programs of their own, so a flat piece costs no texture read, and the
    // ground, the most pixels, reads its tile with the least work.
    using Detail = SurfaceShading::Detail;
    for (int shadows = 0; shadows < 2; ++shadows)
        for (Detail detail : {Detail::None, Detail::Ground, Detail::Piece})
            if (!programFor(detail, shadows != 0).build(api, shadows != 0, detail, error)) return false;
    if (!depth_.build(api, DepthVertexSource, DepthFragmentSource, error)) return false;
    uDepthSunViewProj_ = depth_.uniform("uSunViewProj");
    if (!flat_.build(api, FlatVertexSource, FlatFragmentSource, error)) return false;
    uFlatViewProj_ = flat_.uniform("uViewProj");
    uFlatSunDir_ = flat_.uniform("uSunDir");
    uFlatGround_ = flat_.uniform("uGround");
    uFlatEye_ = flat_.uniform("uEye");
    uFlatShade_ = flat_.uniform("uShade");
    uFlatFogLine_ = flat_.uniform("uFogLine");
    uFlatFadeLine_ = flat_.uniform("uFadeLine");
    for (int i = 0; i < PrimitiveShapeCount; ++i) {
        shapes_[i].upload(*ShapeMeshes::unit(PrimitiveShape(i)));
        outlines_[i].upload(*ShapeMeshes::outline(PrimitiveShape(i)));
    }
    // Flattened shadows darken each pixel once, however many faces fall on it: that takes a stencil.
    GLint stencilBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    canFlatten_ = stencilBits > 0;
    return true;
}

MeshPass::LitProgram& MeshPass::programFor(SurfaceShading::Detail detail, bool shadows) {
    return lit_[int(detail)][shadows ? 1 : 0];
}

void MeshPass::setShadowLevel(ShadowQuality::Level level) {
    if (level == ShadowQuality::High && !shadows_.ready() && !shadows_.init(ShadowMapSize))
        level = ShadowQuality::Low;  // the GL cannot make the depth picture
    if (level == ShadowQuality::Low && !canFlatten_) level = ShadowQuality::Off;
    level_ = level;
}

const GpuMesh& MeshPass::gpuFor(const std::shared_ptr<Mesh>& mesh) {
    Uploaded& u = meshes_[mesh.get()];
    // The key is a bare address, which a new mesh can reuse after an old one is freed. The weak
    // pointer tells the two apart, and the revision catches changes made to the same mesh.
    if (!u.gpu || u.source.lock() != mesh || u.revision != mesh->revision()) {
        if (!u.gpu) u.gpu = std::make_unique<GpuMesh>();
        u.gpu->upload(*mesh);
        u.revision = mesh->revision();
        // Held weakly, so the cache does not keep a mesh alive that the scene has let go.
        u.source = mesh;
    }
    return *u.gpu;
}

void MeshPass::dropStaleMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // erase() returns the next entry, so the iterator advances only in the other branch.
        if (it->second.source.expired()) it = meshes_.erase(it);
        else ++it;
    }
}

// Walks what the scene draws, in order: each piece's mesh (or primitive shape), world matrix,
// colour and material go to the sink, which draws them or hashes them.
template <class Sink>
void MeshPass::visit(const Engine& engine, Sink&& sink) {
    for (Component* c : engine.liveComponents()) {
        // Disabled components and those on inactive objects reach neither the picture nor the
        // signature.
        if (!c->isActiveAndEnabled()) continue;
        if (auto* r = componentCast<MeshRenderer>(c)) visitRenderer(*r, sink);
        else if (auto* m = componentCast<Model>(c)) visitModel(*m, sink);
    }
}

template <class Sink>
void MeshPass::visitRenderer(const MeshRenderer& r, Sink& sink) {
    const glm::mat4 world = r.transform().localToWorld();
    if (r.mesh) {
        sink(r.mesh, -1, world, r.colour, r.material);
        return;
    }
    const int shape = int(r.shape);
    if (shape < 0 || shape >= PrimitiveShapeCount) return;
    sink(NoMesh, shape, glm::scale(world, r.size), r.colour, r.material);
}

template <class Sink>
void MeshPass::visitModel(const Model& m, Sink& sink) {
    const PoseState& pose = m.poseState();
    const glm::mat4 world = m.transform().localToWorld() * ModelPose::root(pose);
    for (const ModelPart& p : m.parts) {
        const int shape = int(p.shape);
        if (shape < 0 || shape >= PrimitiveShapeCount) continue;
        sink(NoMesh, shape, world * ModelPose::part(p, pose), p.colour, p.material);
    }
}

uint64_t MeshPass::signature(const Engine& engine) {
    ByteHash hash;
    hash.add(texturesOn_);
    visit(engine, [&hash](const std::shared_ptr<Mesh>& mesh, int shape, const glm::mat4& model, const glm::vec4& colour,
                          SurfaceMaterial material) {
        hash.add(mesh.get());
        hash.add(mesh ? mesh->revision() : uint64_t(0));
        hash.add(shape);
        hash.add(model);
        hash.add(colour);
        hash.add(material);
    });
    return hash.value();
}


void MeshPass::drawShadows(const glm::mat4& sunView) {
    depth_.use();
    ShaderProgram::set(uDepthSunViewProj_, sunView);
    shadows_.begin();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // The shapes are closed: the faces turned to the sun are the nearest it sees, and those turned
    // away, hidden behind them, would only cost their pixels.
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    casters_.draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadows_.end();
}

// Over the lit ground, after it: each pixel darkened once (the stencil marks it), in front of the
// ground only where nothing nearer stands.
void MeshPass::drawFlatShadows(const CameraView& view, const SceneLighting& light, const glm::vec3& sun) {
    flat_.use();
    ShaderProgram::set(uFlatViewProj_, view.projection * view.view);
    ShaderProgram::set(uFlatSunDir_, sun);
    ShaderProgram::set(uFlatGround_, groundHeight_);
    ShaderProgram::set(uFlatEye_, view.position);
    ShaderProgram::set(uFlatFogLine_, fogLineOf(light));
    ShaderProgram::set(uFlatFadeLine_, lineFrom(FlatReach - FlatFade, FlatReach));
    // What the ground keeps in shadow: its sky light, of its sky light and sun together.
    const glm::vec3 sky = glm::vec3(light.ambientColour);
    const glm::vec3 all = sky + glm::vec3(light.sunColour) * std::max(-light.sunRay().y, 0.0f);
    ShaderProgram::set(uFlatShade_, glm::clamp(sky / glm::max(all, glm::vec3(1e-3f)), 0.0f, 1.0f));
    // Seen from above, a face turned to the sun keeps its turn when laid flat, one turned away
    // flips: the faces to the sun cover the shadow once.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    casters_.draw();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

// What each pass draws: the pieces in view for the lit pass; for the shadows, the pieces that can
// cast into the depth picture (high) or lay a shadow in view (low), the ground left out. A mesh of
// its own (a truck's body) has no unit bounds and always goes.
void MeshPass::gather(const Engine& engine, const CameraView& view, const glm::mat4& sunView, const glm::vec3& flatSun) {
    const glm::mat4 viewProj = view.projection * view.view;
    const bool mapped = level_ == ShadowQuality::High;
    batches_.clear();
    receivers_.clear();
    casters_.clear();
    surfaces_.clear();
    grounds_.beginFrame();
    texturedGrounds_.clear();
    float widest = 0.0f;
    // Before the ground is known only the low shadows, which lie on it, leave out low pieces.
    const bool dropLowPieces = hasGround_ || level_ == ShadowQuality::Low;
    hasGround_ = false;
    visit(engine, [&](const std::shared_ptr<Mesh>& mesh, int shape, const glm::mat4& model, const glm::vec4& colour,
                      SurfaceMaterial material) {
        const GpuMesh& gpu = mesh ? gpuFor(mesh) : shapes_[shape];
        const bool surfaced = textured(material);
        // A piece far off is drawn flat, as its detail would have faded out there.
        const bool detailed = surfaced && (mesh || shape == int(PrimitiveShape::Plane) ||
                                           boxDistance(model, view.position) < SurfaceShading::DetailGone);
        auto lit = [&](bool receives) {
            if (detailed) surfaces_.add(material, gpu, model, colour, false);
            else (receives ? receivers_ : batches_).add(gpu, model, colour);
        };
        if (mesh) {
            lit(mapped);
            if (level_ != ShadowQuality::Off) casters_.add(gpu, model, colour);
            return;
        }
        const float radius = 0.87f * std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                               glm::length(glm::vec3(model[2]))});
        const bool plane = shape == int(PrimitiveShape::Plane);
        // What stands on a textured ground shades it, seen or not: its bake stays as it is.
        if (surfaced && plane) texturedGrounds_.push_back({model, colour, material});
        else if (surfaced) grounds_.addScenery(model);
        // Only what reaches into the sun's square can lie in a shadow: the rest skips the look-up.
        if (!(surfaced && plane) && sphereInView(viewProj, glm::vec3(model[3]), radius))
            lit(mapped && sphereInView(sunView, glm::vec3(model[3]), radius));
        if (plane) {
            // The widest plane is the ground the low shadows lie on.
            const float width = glm::length(glm::vec3(model[0])) * glm::length(glm::vec3(model[2]));
            if (width > widest) widest = width, groundHeight_ = model[3].y, hasGround_ = true;
            return;
        }
        if (dropLowPieces && topOf(model) < groundHeight_ + LowestCaster) return;
        if (level_ == ShadowQuality::High ? sphereInView(sunView, glm::vec3(model[3]), radius)
                                          : level_ == ShadowQuality::Low &&
                                                shadowInView(viewProj, view.position, model, flatSun, groundHeight_))
            casters_.add(outlines_[shape], model, colour);
    });
    gatherGrounds();
    batches_.upload();
    receivers_.upload();
    casters_.upload();
    surfaces_.upload();
}

bool MeshPass::textured(SurfaceMaterial material) const {
    const int m = int(material);
    return texturesOn_ && m > int(SurfaceMaterial::Plain) && m < SurfaceMaterialCount;
}

void MeshPass::gatherGrounds() {
    for (const Ground& g : texturedGrounds_) surfaces_.add(g.material, grounds_.meshFor(g.model), g.model, g.colour, true);
    grounds_.endFrame();
}

void MeshPass::drawSurfaces(const CameraView& view, const SceneLighting& light, const glm::mat4& sunView, bool mapped) {
    if (surfaces_.pieceCount() == 0) return;
    tiles_.upload();
    tiles_.forgetBinding();
    const LitProgram& grounds = programFor(SurfaceShading::Detail::Ground, mapped);
    grounds.use(view, light, sunView);
    drawCount_ += surfaces_.drawGrounds(tiles_, TileUnit, grounds.tilesAMetre);
    const LitProgram& pieces = programFor(SurfaceShading::Detail::Piece, mapped);
    pieces.use(view, light, sunView);
    drawCount_ += surfaces_.drawPieces(tiles_, TileUnit, pieces.tilesAMetre);
    glActiveTexture(GL_TEXTURE0);
}

void MeshPass::draw(const Engine& engine, const CameraView& view, const SceneLighting& light) {
    const bool mapped = level_ == ShadowQuality::High;
    const glm::mat4 sunView = mapped ? ShadowMap::fit(view, light.sunRay(), ShadowMapSize) : glm::mat4(1.0f);
    glm::vec3 flatSun = light.sunRay();
    flatSun.y = std::min(flatSun.y, -LowestSun);
    flatSun = glm::normalize(flatSun);
    gather(engine, view, sunView, flatSun);
    // With nothing to cast a shadow (a page over a bare ground) the depth picture is not drawn.
    const bool shaded = mapped && casters_.pieceCount() > 0;
    if (shaded) {
        drawShadows(sunView);
        shadows_.bindTexture(ShadowUnit);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    programFor(SurfaceShading::Detail::None, shaded).use(view, light, sunView);
    drawCount_ = receivers_.draw();
    programFor(SurfaceShading::Detail::None, false).use(view, light, sunView);
    drawCount_ += batches_.draw();
    drawSurfaces(view, light, sunView, shaded);
    if (level_ == ShadowQuality::Low && hasGround_ && casters_.pieceCount() > 0) drawFlatShadows(view, light, flatSun);
    if (++frames_ % 300 == 0) dropStaleMeshes();
}

}  // namespace gh
