// The browser build's frame loop: each frame is one call from the page's animation-frame callback.
// Between frames the page's script may also look into the game, as its browser test does, through
// the same checks a script makes (gh_check), where an object is on the canvas (gh_locate) and where
// it stands in the world (gh_pose).
#include <emscripten.h>

#include <optional>
#include <string>
#include <utility>

#include "app/AreaCommands.h"
#include "app/FrameLoop.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/GlApi.h"
#include "platform/ui/Ui.h"

namespace gh {

namespace {

std::function<bool()>* pageFrame = nullptr;
Engine* pageEngine = nullptr;

void callFrame() {
    if (!(*pageFrame)()) {
        emscripten_cancel_main_loop();
        EM_ASM(if (Module.onGameEnded) Module.onGameEnded(););
    }
}

// Runs "locate OBJECT" with a lookup that writes what it found into the answer; "" when the object is
// not there or has nothing to say.
const char* answerAbout(const char* name, std::function<std::string(GameObject&)> look) {
    static std::string answer;
    answer.clear();
    if (!pageEngine) return answer.c_str();
    ScriptRunner runner(*pageEngine, 1.0 / 60.0, [] {});
    runner.add("locate", {"locate OBJECT", argCount(1), [&look](ScriptContext& ctx, const ScriptArgs& a) {
                              GameObject* o = ctx.object(a[0].text);
                              if (o) answer = look(*o);
                              return o ? ScriptStatus::Ok : ScriptStatus::Failed;
                          }});
    runner.runText(std::string("locate \"") + name + "\"", "page");
    return answer.c_str();
}

}  // namespace

void runFrameLoop(Engine& engine, std::function<bool()> frame) {
    pageEngine = &engine;
    // Kept for the page's whole life. 0: at the display's pace; true: this call never returns to
    // its callers, so the game they own is never torn down under the frames.
    pageFrame = new std::function<bool()>(std::move(frame));
    emscripten_set_main_loop(callFrame, 0, true);
}

bool framesPacedByHost() { return true; }

}  // namespace gh

extern "C" {

// One script line that runs no frames ("expect scene Menu"): 0 when it holds, 1 when it does not
// (the reason is in the console), 2 for a bad line.
EMSCRIPTEN_KEEPALIVE int gh_check(const char* line) {
    if (!gh::pageEngine) return 2;
    gh::ScriptRunner runner(*gh::pageEngine, 1.0 / 60.0, [] {});
    gh::addAllCommands(runner, gh::DefaultGlApi);  // the page takes no screenshots through it
    return runner.runText(line, "page");
}

// The centre of an object laid out on the UI, in the canvas's CSS pixels from its top left ("x y").
EMSCRIPTEN_KEEPALIVE const char* gh_locate(const char* name) {
    return gh::answerAbout(name, [](gh::GameObject& o) -> std::string {
        gh::Ui* ui = gh::pageEngine->findService<gh::Ui>();
        const std::optional<gh::ScreenRect> rect = ui ? ui->screenRect(o) : std::nullopt;
        if (!rect) return {};
        const double ratio = emscripten_get_device_pixel_ratio();
        const glm::vec2 c = rect->center();
        return std::to_string(c.x / ratio) + " " + std::to_string((ui->screenSize().y - c.y) / ratio);
    });
}

// Where an object stands in the world and which way it faces: "x y z fx fy fz".
EMSCRIPTEN_KEEPALIVE const char* gh_pose(const char* name) {
    return gh::answerAbout(name, [](gh::GameObject& o) {
        const glm::vec3 p = o.transform().position(), f = o.transform().forward();
        std::string out;
        for (float v : {p.x, p.y, p.z, f.x, f.y, f.z}) out += std::to_string(v) + " ";
        return out;
    });
}

}  // extern "C"
