#pragma once
// Draws the lit 3D scene: mesh renderers and models, with one sun, ambient light and fog.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/GpuMesh.h"
#include "platform/render/InstanceBatches.h"
#include "platform/render/ModelPart.h"
#include "platform/render/ShaderProgram.h"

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
    int lastPieceCount() const { return batches_.pieceCount(); }
    // A hash of everything draw() would draw, but the camera and light: equal while the scene stands still.
    uint64_t signature(const Engine& engine);

private:
    struct Uploaded {
        std::unique_ptr<GpuMesh> gpu;
        uint64_t revision = 0;
        std::weak_ptr<Mesh> source;
    };
    // Hands every piece of the scene to the batches and sends them to the GPU.
    void gather(const Engine& engine);
    template <class Sink>
    void visit(const Engine& engine, Sink&& sink);
    template <class Sink>
    void visitRenderer(const MeshRenderer& r, Sink& sink);
    template <class Sink>
    void visitModel(const Model& m, Sink& sink);
    const GpuMesh& gpuFor(const std::shared_ptr<Mesh>& mesh);
    void dropStaleMeshes();

    ShaderProgram shader_;
    int uViewProj_ = -1, uSunDir_ = -1, uSunColour_ = -1,
        uAmbient_ = -1, uFogColour_ = -1, uFogLine_ = -1, uEye_ = -1;
    GpuMesh shapes_[PrimitiveShapeCount];
    std::unordered_map<const Mesh*, Uploaded> meshes_;
    InstanceBatches batches_;
    int drawCount_ = 0;
    int64_t frames_ = 0;
};

}  // namespace gh
