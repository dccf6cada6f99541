#pragma once
// The render service: draws the frame (lit scene, sky, health bars and effects, then the UI)
// from the active camera into the window's GL context, and reads the frame back for screenshots.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Service.h"
#include "platform/render/BillboardPass.h"
#include "platform/render/GlContext.h"
#include "platform/render/MeshPass.h"
#include "platform/render/PngFile.h"
#include "platform/render/QualityGovernor.h"
#include "platform/render/QualityKnobs.h"
#include "platform/render/SceneCache.h"
#include "platform/render/SkyPass.h"
#include "platform/render/UiPass.h"

namespace gh {

class Engine;
class SceneLighting;
class Ui;
struct CameraView;

class Renderer : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Render;
    // Opens the window and its context and prepares the passes; null with the reason.
    static std::unique_ptr<Renderer> create(const GlContextOptions& options, std::string& error);
    ~Renderer() override;

    void draw(Engine& engine) override;
    // Draws the current state now, outside the frame loop (a screenshot of a headless run).
    void drawNow(Engine& engine) { draw(engine); }

    // The frame last drawn, rows top to bottom; call before the buffers are swapped.
    RgbaImage readFrame() const;
    // Waits until the GPU has drawn everything asked of it (for timing).
    void finish() const;
    bool saveScreenshot(const std::string& path, std::string& error) const;

    GlContext& context() { return *context_; }
    // Why text is not drawn, or empty.
    const std::string& fontError() const { return ui_.fontError(); }
    // The last frame's 3D draw calls, and the pieces of the scene they drew.
    int lastMeshDraws() const { return meshes_.lastDrawCount(); }
    int lastMeshPieces() const { return meshes_.lastPieceCount(); }
    // The last frame's quads in the world: health bars, sparks, dust, marks, flames, splashes.
    int lastBillboardQuads() const { return billboards_.lastQuadCount(); }
    // The shadows drawn from the next frame on (none until set); a level the GL cannot draw falls
    // to the one below.
    void setShadowLevel(ShadowQuality::Level level) { meshes_.setShadowLevel(level); }
    ShadowQuality::Level shadowLevel() const { return meshes_.shadowLevel(); }
    // How many dust puffs and splash drops the effects throw, 0..1 (a quality step).
    void setParticleAmount(float amount) { billboards_.setParticleAmount(amount); }
    float particleAmount() const { return billboards_.particleAmount(); }
    // Surfaces with a material drawn with its tile, or every surface in its colour alone (on
    // until set).
    void setSurfaceTextures(bool on) { meshes_.setSurfaceTextures(on); }
    bool surfaceTextures() const { return meshes_.surfaceTextures(); }
    // The player's quality settings by saved key, read each frame so a change on the settings page
    // counts at once; the levels they come to (auto's learnt from timed frames) are drawn from then on.
    void followQualitySettings(const std::function<int(const char* key)>& saved);
    // Times frames for the settings on auto: the loop asks before a frame and tells it when drawn.
    QualityGovernor& quality() { return quality_; }
    // Whether the last frame copied the frozen scene's kept picture rather than drawing it.
    bool lastSceneCopied() const { return sceneCopied_; }

private:
    Renderer();
    // Models are posed and particles moved only when drawn: each catches up with the time
    // since it last was.
    void catchUp(Engine& engine);
    // Kills' coins on their way to the coin counter, over the laid-out UI.
    void addCoinFlights(Engine& engine, const CameraView& view, Ui& ui, glm::ivec2 size);
    void drawScene(Engine& engine, const CameraView& view, const SceneLighting& light);
    // Hands each knob's level to the pass it changes, when it changed.
    void applyQuality();
    void applyLevel(QualityKnobs::Id knob, int level);
    // Shows the frozen scene (and the UI's backdrop) from its kept picture, or draws and keeps it
    // when it changed.
    void drawFrozenScene(Engine& engine, glm::ivec2 size, const CameraView& view, const SceneLighting& light,
                         uint64_t billboards, bool withBackdrop);
    std::unique_ptr<GlContext> context_;
    MeshPass meshes_;
    SkyPass sky_;
    BillboardPass billboards_;
    UiPass ui_;
    SceneCache sceneCache_;
    std::vector<CoinDisc> coins_;
    bool sceneCopied_ = false;  // declared after the context, so freed before it
    QualityGovernor quality_;
    int applied_[QualityKnobs::Count] = {};  // no level yet: the first follow applies them all
};

}  // namespace gh
