#pragma once
// Draws the lit 3D scene: mesh renderers and models, with one sun casting shadows, ambient light
// and fog.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/BakedGrounds.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/InstanceBatches.h"
#include "platform/render/ModelPart.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/ShadowQuality.h"
#include "platform/render/SurfaceBatches.h"
#include "platform/render/SurfaceMaterial.h"
#include "platform/render/SurfaceShading.h"
#include "platform/render/SurfaceTiles.h"

namespace gh {

class Engine;
class Mesh;
class MeshRenderer;
class Model;
class SceneLighting;
struct CameraView;

class MeshPass {
public:
    bool init(GlApi api, std::string& error);
    void draw(const Engine& engine, const CameraView& view, const SceneLighting& light);
    // Draw calls, and the pieces they drew, in the last frame.
    int lastDrawCount() const { return drawCount_; }
    int lastPieceCount() const { return batches_.pieceCount() + receivers_.pieceCount() + surfaces_.pieceCount(); }
    // Materials drawn with their textures, or every piece in its flat colour.
    void setSurfaceTextures(bool on) { texturesOn_ = on; }
    bool surfaceTextures() const { return texturesOn_; }
    // The shadows drawn from now on; a level the GL cannot draw falls to the one below.
    void setShadowLevel(ShadowQuality::Level level);
    ShadowQuality::Level shadowLevel() const { return level_; }
    static constexpr int ShadowMapSize = 768;
    // A hash of everything draw() would draw, but the camera and light: equal while the scene stands still.
    uint64_t signature(const Engine& engine);

private:
    struct Uploaded {
        std::unique_ptr<GpuMesh> gpu;
        uint64_t revision = 0;
        std::weak_ptr<Mesh> source;
    };
    // The lit program and its uniforms, with or without the shadow look-up.
    struct LitProgram {
        ShaderProgram program;
        int viewProj = -1, sunDir = -1, sunColour = -1, ambient = -1, fogColour = -1, fogLine = -1, eye = -1,
            sunViewProj = -1, tilesAMetre = -1, detailLine = -1;
        bool build(GlApi api, bool shadows, SurfaceShading::Detail detail, std::string& error);
        void use(const CameraView& view, const SceneLighting& light, const glm::mat4& sunView) const;
    };
    void drawShadows(const glm::mat4& sunView);
    void drawFlatShadows(const CameraView& view, const SceneLighting& light, const glm::vec3& sun);
    // Hands the scene's pieces to the lit pass's batches and the shadows' and sends both to the GPU.
    // A piece lying low on the ground casts on neither level; the ground's height is last frame's
    // until the ground itself comes by (it does not move).
    void gather(const Engine& engine, const CameraView& view, const glm::mat4& sunView, const glm::vec3& flatSun);
    bool textured(SurfaceMaterial material) const;
    // The textured grounds, baked against the scenery gathered on them.
    void gatherGrounds();
    // The pieces with a material, after the plain ones.
    void drawSurfaces(const CameraView& view, const SceneLighting& light, const glm::mat4& sunView, bool mapped);
    template <class Sink>
    void visit(const Engine& engine, Sink&& sink);
    template <class Sink>
    void visitRenderer(const MeshRenderer& r, Sink& sink);
    template <class Sink>
    void visitModel(const Model& m, Sink& sink);
    const GpuMesh& gpuFor(const std::shared_ptr<Mesh>& mesh);
    void dropStaleMeshes();

    static constexpr int ShadowUnit = 1;  // the UI's and billboards' textures use unit 0
    static constexpr int TileUnit = 3;
    LitProgram& programFor(SurfaceShading::Detail detail, bool shadows);
    LitProgram lit_[3][2];  // by detail, without and with the shadow look-up
    ShaderProgram depth_;
    int uDepthSunViewProj_ = -1;
    ShadowMap shadows_;
    ShaderProgram flat_;
    int uFlatViewProj_ = -1, uFlatSunDir_ = -1, uFlatGround_ = -1, uFlatEye_ = -1, uFlatShade_ = -1, uFlatFogLine_ = -1,
        uFlatFadeLine_ = -1;
    bool canFlatten_ = false;
    bool hasGround_ = false;
    float groundHeight_ = 0.0f;
    ShadowQuality::Level level_ = ShadowQuality::Off;
    GpuMesh shapes_[PrimitiveShapeCount], outlines_[PrimitiveShapeCount];
    std::unordered_map<const Mesh*, Uploaded> meshes_;
    // The pieces in view, those that can lie in the high shadows apart, and the shadows' casters.
    InstanceBatches batches_, receivers_, casters_;
    SurfaceBatches surfaces_;
    SurfaceTiles tiles_;
    BakedGrounds grounds_;
    // A frame's grounds with a material, drawn once the scenery on them is known.
    struct Ground {
        glm::mat4 model;
        glm::vec4 colour;
        SurfaceMaterial material;
    };
    std::vector<Ground> texturedGrounds_;
    bool texturesOn_ = true;
    int drawCount_ = 0;
    int64_t frames_ = 0;
};

}  // namespace gh
