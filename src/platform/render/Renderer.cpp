/*
 * Draws a frame from the engine's state: models and effects are brought up to the current time,
 * the view and light are picked, the billboards gathered and the UI laid out, and then the world
 * is drawn with the UI on top. While time runs the world is drawn anew each frame; while it stands
 * still, a hash of the view, light, meshes, billboards and backdrop decides between copying the
 * kept picture and drawing again. Quality levels come from the governor and are handed to the
 * passes when they change.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Gl.h"

#include <chrono>

#include "platform/core/Engine.h"
#include "platform/render/ByteHash.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrivingEffects.h"
#include "platform/render/EffectsQuality.h"
#include "platform/render/TextureQuality.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/SplashEmitter.h"
#include "platform/ui/Ui.h"

namespace gh {

namespace {

// A steady clock, so that setting the system's time cannot make a timed frame look longer or
// shorter.
double steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Renderer::Renderer() : quality_(QualityKnobs::all(), QualityKnobs::ladder(), steadyMs) {}

std::unique_ptr<Renderer> Renderer::create(const GlContextOptions& options, std::string& error) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->context_ = GlContext::create(options, error);
    if (!r->context_) return nullptr;
    const GlApi api = r->context_->api();
    // The passes need the context, so it is made first. The first pass to fail stops the rest, and
    // the half-built renderer is destroyed on return.
    if (!r->meshes_.init(api, error) || !r->sky_.init(api, error) || !r->billboards_.init(api, error) ||
        !r->ui_.init(api, error))
        return nullptr;
    return r;
}

// The passes free their GL objects before the context goes.
Renderer::~Renderer() = default;

void Renderer::followQualitySettings(const std::function<int(const char* key)>& saved) {
    for (int k = 0; k < QualityKnobs::Count; ++k) quality_.choose(k, saved(QualityKnobs::all()[size_t(k)].key));
    applyQuality();
}

void Renderer::applyQuality() {
    for (int k = 0; k < QualityKnobs::Count; ++k) {
        const int level = quality_.level(k);
        // This compares with the level last applied here, not with the pass's own: a level set
        // directly, as through setShadowLevel(), stays until the governor's level for that knob
        // changes.
        if (level == applied_[k]) continue;
        applied_[k] = level;
        applyLevel(QualityKnobs::Id(k), level);
    }
}

void Renderer::applyLevel(QualityKnobs::Id knob, int level) {
    switch (knob) {
    case QualityKnobs::Shadows: setShadowLevel(ShadowQuality::Level(level)); break;
    case QualityKnobs::Effects: setParticleAmount(EffectsQuality::amount(level)); break;
    case QualityKnobs::Textures: setSurfaceTextures(level == TextureQuality::On); break;
    case QualityKnobs::Count: break;
    }
}

void Renderer::draw(Engine& engine) {
    const glm::ivec2 size = context_->drawableSize();
    // A window with no area has nothing to draw, and a height of zero would make the aspect ratio
    // divide by zero.
    if (size.x <= 0 || size.y <= 0) return;
    // Comes before the gathering and drawing below, so that they see this frame's poses and
    // particles.
    catchUp(engine);
    glViewport(0, 0, size.x, size.y);
    const SceneLighting& light = SceneLighting::of(engine);
    const float aspect = float(size.x) / float(size.y);
    const Camera* camera = CameraView::activeCamera(engine);
    const CameraView view = camera ? CameraView::of(*camera, aspect) : CameraView::fallback(aspect);
    // Gathered even when the kept picture may be shown, because the returned value is part of that
    // picture's signature. The quads themselves wait for submit() in drawScene().
    const uint64_t billboards = billboards_.gather(engine, view);
    Ui* ui = engine.findService<Ui>();
    if (ui) {
        // Layout runs before the coins, which ask the UI where their counter is on the screen.
        ui_.layout(*ui, size);
        addCoinFlights(engine, view, *ui, size);
    }
    sceneCopied_ = false;
    // Frozen time (a panel over the level) leaves the scene as it was: it is drawn once, with the
    // UI's backdrop over it, and copied after, so only the panel's buttons are drawn each frame.
    if (engine.time().timeScale() > 0.0f) {
        // With the kept picture dropped while time runs, the first frozen frame has to draw and
        // keep a new one.
        sceneCache_.forget();
        drawScene(engine, view, light);
        if (ui) ui_.drawOver(true);
        return;
    }
    drawFrozenScene(engine, size, view, light, billboards, ui != nullptr);
    // The backdrop is already in the frozen picture; drawing it here too would lay it over the
    // scene twice.
    if (ui) ui_.drawOver(false);
}

void Renderer::catchUp(Engine& engine) {
    const double now = engine.time().time();
    for (Component* c : engine.liveComponents()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* m = componentCast<Model>(c)) m->catchUp();
        else if (auto* fx = componentCast<ParticleEffect>(c)) fx->catchUp();
        else if (auto* driven = componentCast<DrivingEffects>(c)) driven->catchUp(now, billboards_.particleAmount());
    }
}

void Renderer::addCoinFlights(Engine& engine, const CameraView& view, Ui& ui, glm::ivec2 size) {
    coins_.clear();
    const double now = engine.time().time();
    const glm::vec2 screen(size);
    for (Component* c : engine.liveComponents()) {
        const auto* emitter = componentCast<SplashEmitter>(c);
        if (!emitter) continue;
        const auto& flights = emitter->coinFlights();
        // Once the buffer has wrapped, its slots are no longer in order of age, so each used one
        // is tested instead of stopping at the first old one.
        for (size_t i = 0; i < flights.used(); ++i) {
            const CoinFlight& f = flights.items()[i];
            const double age = now - f.time;
            if (age < 0.0 || age > CoinFlightLook::totalSeconds(f.coins) || !f.counter) continue;
            const std::optional<ScreenRect> to = ui.screenRect(*f.counter);
            const std::optional<glm::vec2> from = CoinFlightLook::toScreen(f.from, view, screen);
            // The last argument scales the coins with the window's height: 1 at 720 pixels, 1.5 at
            // 1080.
            if (to && from) CoinFlightLook::add(coins_, f, *from, to->center(), now, screen.y / 720.0f);
        }
    }
    if (!coins_.empty()) ui_.addDiscs(coins_);
}

void Renderer::drawScene(Engine& engine, const CameraView& view, const SceneLighting& light) {
    glClearColor(light.skyColour.r, light.skyColour.g, light.skyColour.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    meshes_.draw(engine, view, light);
    // A page with nothing of the world in view (loading, the results) keeps its flat colour.
    if (meshes_.lastPieceCount() > 0) sky_.draw(view, light);
    billboards_.submit(view);
}

void Renderer::drawFrozenScene(Engine& engine, glm::ivec2 size, const CameraView& view, const SceneLighting& light,
                               uint64_t billboards, bool withBackdrop) {
    // A change in a value added here makes the kept picture count as old. Anything new that the
    // frozen picture depends on must be added too, or the old picture stays on screen after it
    // changes.
    ByteHash hash;
    hash.add(view);
    hash.add(light.sunDirection);
    hash.add(light.sunColour);
    hash.add(light.ambientColour);
    hash.add(light.skyColour);
    hash.add(light.fogColour);
    hash.add(light.fogStart);
    hash.add(light.fogEnd);
    hash.add(meshes_.signature(engine));
    hash.add(billboards);
    hash.add(withBackdrop ? ui_.backdropSignature() : uint64_t(0));
    const uint64_t signature = hash.value();
    if (sceneCache_.holds(size, signature)) {
        sceneCache_.present();
        sceneCopied_ = true;
        return;
    }
    drawScene(engine, view, light);
    // Drawn before keep(), which copies the window's back buffer, so that the backdrop is in the
    // kept picture.
    if (withBackdrop) ui_.drawBackdrop();
    sceneCache_.keep(size, signature);  // when it cannot, the next frame draws the scene again
}

RgbaImage Renderer::readFrame() const {
    RgbaImage image;
    const glm::ivec2 size = context_->drawableSize();
    image.width = size.x;
    image.height = size.y;
    image.pixels.resize(size_t(size.x) * size_t(size.y) * 4);
    std::vector<uint8_t> bottomUp(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = size_t(size.x) * 4;
    // GL returns the bottom row first, so the rows are turned over: at a height of 720, row 0 of
    // the image comes from row 719 of what was read.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(bottomUp.data() + size_t(size.y - 1 - y) * row, row, image.pixels.data() + size_t(y) * row);
    // The window's alpha is not the picture's.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

void Renderer::finish() const { glFinish(); }

bool Renderer::saveScreenshot(const std::string& path, std::string& error) const {
    return PngFile::write(path, readFrame(), error);
}

}  // namespace gh
