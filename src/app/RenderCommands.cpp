#include "app/RenderCommands.h"

#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Ui.h"

namespace gh {

namespace {

std::unique_ptr<Renderer> offscreenRenderer(Engine& engine, GlApi api, std::string& error) {
    // Headless stays headless: no window appears even where a display exists. The picture has the
    // size the UI is laid out for (--window).
    const Ui* ui = engine.findService<Ui>();
    const GlContextOptions defaults;
    const GlContextOptions options =
        GlContextOptions::offscreenPicture(ui ? int(ui->screenSize().x) : defaults.width,
                                           ui ? int(ui->screenSize().y) : defaults.height, api);
    auto renderer = Renderer::create(options, error);
    if (!renderer) {
        error = "no offscreen renderer: " + error;
        return renderer;
    }
    engine.log().info("picture drawn offscreen on " + renderer->context().version());
    // One picture has no frames to time: auto draws the finest.
    const Prefs* prefs = engine.findService<Prefs>();
    renderer->followQualitySettings([prefs](const char* key) { return prefs ? prefs->getInt(key) : 0; });
    return renderer;
}

}  // namespace

bool saveScreenshot(Engine& engine, const std::string& path, GlApi headlessApi, std::string& error) {
    if (Renderer* window = engine.findService<Renderer>()) {
        // The last frame is already on screen; draw the same state again to read it back.
        window->drawNow(engine);
        return window->saveScreenshot(path, error);
    }
    std::unique_ptr<Renderer> renderer = offscreenRenderer(engine, headlessApi, error);
    if (!renderer) return false;
    renderer->drawNow(engine);
    return renderer->saveScreenshot(path, error);
}

void addRenderCommands(ScriptRunner& runner, GlApi headlessApi) {
    // A screenshot is a record, not a check: one that cannot be taken is a warning, and the
    // script goes on.
    runner.add("screenshot", {"screenshot FILE", argCount(1), [headlessApi](ScriptContext& ctx, const ScriptArgs& args) {
        std::string error;
        Engine& engine = ctx.engine();
        if (saveScreenshot(engine, args[0].text, headlessApi, error)) engine.log().info("screenshot " + args[0].text);
        else engine.log().warning("screenshot not taken: " + error);
        return ScriptStatus::Ok;
    }});
}

}  // namespace gh
