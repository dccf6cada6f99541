// Script commands of the UI: clicking buttons, the back key, the keyboard focus, and checking
// labels and bars.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace gh {

namespace {

// A fill is a ratio the game computes (health / maxhealth): checks allow this much either way.
constexpr double FillTolerance = 0.001;

template <class T> T* componentOf(ScriptContext& ctx, const ScriptToken& name) {
    GameObject* o = ctx.object(name.text);
    if (!o) return nullptr;
    T* c = o->getComponent<T>();
    if (!c) ctx.error(name.text + " has no " + T::TypeName);
    return c;
}

// Why a player could not click the button now; empty when they could.
std::string unusableReason(const Button& b) {
    if (!b.gameObject().activeInHierarchy()) return "inactive";
    if (!b.enabled()) return "a disabled Button";
    if (!b.interactable) return "not interactable";
    return "";
}

ScriptStatus click(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    Button* b = componentOf<Button>(ctx, a[0]);
    if (!b) return ScriptStatus::Error;
    Ui* ui = ctx.engine().findService<Ui>();
    if (!ui) return ctx.error("no UI service");
    if (const std::string why = unusableReason(*b); !why.empty())
        return ctx.fail("a button " + a[0].text + " that can be clicked", why);
    ui->click(*b);
    return ScriptStatus::Ok;
}

ScriptStatus back(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    Input* input = ctx.engine().findService<Input>();
    if (!input) return ctx.error("no input service");
    input->pressBack();
    ctx.runFrames(1);  // the frame in which the key is down
    return ScriptStatus::Ok;
}

// An object laid out on a canvas, and the services a pointer event at it goes through.
struct OnScreen {
    GameObject* object = nullptr;
    Ui* ui = nullptr;
    Input* input = nullptr;
    ScreenRect rect;
};

ScriptStatus onScreen(ScriptContext& ctx, const std::string& name, OnScreen& out) {
    out.object = ctx.object(name);
    if (!out.object) return ScriptStatus::Error;
    out.ui = ctx.engine().findService<Ui>();
    out.input = ctx.engine().findService<Input>();
    if (!out.ui || !out.input) return ctx.error("no UI or input service");
    const std::optional<ScreenRect> rect = out.ui->screenRect(*out.object);
    if (!rect) return ctx.fail(name + " on screen", "not laid out (inactive or on no canvas)");
    out.rect = *rect;
    return ScriptStatus::Ok;
}

// A press and release at the button's centre, through the same hit test a mouse or finger
// meets: a button under another element, or off the screen, is not reached.
ScriptStatus tap(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    OnScreen s;
    if (const ScriptStatus found = onScreen(ctx, a[0].text, s); found != ScriptStatus::Ok) return found;
    const glm::vec2 at = s.rect.center();
    if (!ScreenRect{{0.0f, 0.0f}, s.ui->screenSize()}.contains(at)) return ctx.fail(a[0].text + " on screen", "off the screen");
    Button* reached = s.ui->hitTest(at);
    Button* own = s.object->getComponentInParent<Button>();
    if (!reached || reached != own)
        return ctx.fail("a tap on " + a[0].text, reached ? "reaches " + reached->gameObject().name : "reaches no button");
    s.input->queuePointer(PointerEvent{PointerPhase::Down, at, 0});
    ctx.runFrames(1);
    s.input->queuePointer(PointerEvent{PointerPhase::Up, at, 0});
    ctx.runFrames(1);
    return ScriptStatus::Ok;
}

// The mouse wheel turned over an object's centre by NOTCHES (positive: away from the player).
ScriptStatus wheel(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    OnScreen s;
    if (const ScriptStatus found = onScreen(ctx, a[0].text, s); found != ScriptStatus::Ok) return found;
    double notches = 0;
    if (!parseScriptNumber(a[1].text, notches)) return ctx.error("bad notches \"" + a[1].text + "\"");
    PointerEvent e{PointerPhase::Scroll, s.rect.center(), 0};
    e.scroll = {0.0f, float(notches)};
    s.input->queuePointer(e);
    ctx.runFrames(1);
    return ScriptStatus::Ok;
}

// A press at an object's centre, dragged by DX DY pixels in a few moves, as a finger would, then let go.
ScriptStatus drag(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    constexpr int Moves = 8;
    OnScreen s;
    if (const ScriptStatus found = onScreen(ctx, a[0].text, s); found != ScriptStatus::Ok) return found;
    double dx = 0, dy = 0;
    if (!parseScriptNumber(a[1].text, dx) || !parseScriptNumber(a[2].text, dy))
        return ctx.error("bad distance \"" + a[1].text + " " + a[2].text + "\"");
    const glm::vec2 from = s.rect.center(), by{float(dx), float(dy)};
    s.input->queuePointer(PointerEvent{PointerPhase::Down, from, 0});
    ctx.runFrames(1);
    for (int i = 1; i <= Moves; ++i) {
        s.input->queuePointer(PointerEvent{PointerPhase::Move, from + by * (float(i) / float(Moves)), 0});
        ctx.runFrames(1);
    }
    s.input->queuePointer(PointerEvent{PointerPhase::Up, from + by, 0});
    ctx.runFrames(1);
    return ScriptStatus::Ok;
}

// The keys and pad buttons that move the focus and press what it is on, as a player's would.
ScriptStatus focus(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    static const std::pair<const char*, UiCommand> names[] = {{"up", UiCommand::Up},       {"down", UiCommand::Down},
                                                              {"left", UiCommand::Left},   {"right", UiCommand::Right},
                                                              {"press", UiCommand::Submit}};
    if (a.size() == 1)
        for (const auto& [name, command] : names)
            if (a[0].text == name) {
                Input* input = ctx.engine().findService<Input>();
                if (!input) return ctx.error("no input service");
                input->queueUiCommand(command);
                ctx.runFrames(1);
                return ScriptStatus::Ok;
            }
    return ctx.error("usage: focus up|down|left|right|press");
}

// A key or pad button going down, by its name ("Left Shift", "rightshoulder"), for the controls
// page; it drives or presses nothing else.
ScriptStatus press(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    Input* input = ctx.engine().findService<Input>();
    if (!input) return ctx.error("no input service");
    if (a[0].text == "key") input->pressKey(a[1].text);
    else if (a[0].text == "pad") input->pressPadButton(a[1].text);
    else return ctx.error("usage: press key|pad NAME");
    ctx.runFrames(1);
    return ScriptStatus::Ok;
}

ScriptStatus expectFocus(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    if (a.size() != 1) return ctx.error("usage: expect focus OBJECT|none");
    Ui* ui = ctx.engine().findService<Ui>();
    if (!ui) return ctx.error("no UI service");
    const Button* b = ui->focusedButton();
    const std::string found = b ? b->gameObject().name : "none";
    if (a[0].text == "none") return b ? ctx.fail("no focus", found) : ScriptStatus::Ok;
    GameObject* want = ctx.object(a[0].text);
    if (!want) return ScriptStatus::Error;
    if (b && &b->gameObject() == want) return ScriptStatus::Ok;
    return ctx.fail("focus on " + a[0].text, "focus on " + found);
}

ScriptStatus expectText(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    Text* t = componentOf<Text>(ctx, a[0]);
    if (!t) return ScriptStatus::Error;
    // Exact: a label showing "01:40" is not one showing "1:40".
    if (t->text == a[1].text) return ScriptStatus::Ok;
    return ctx.fail("text \"" + a[1].text + "\"", "text \"" + t->text + "\"");
}

ScriptStatus expectFill(ScriptContext& ctx, const std::vector<ScriptToken>& a) {
    double want = 0;
    parseScriptNumber(a[1].text, want);
    Image* img = componentOf<Image>(ctx, a[0]);
    if (!img) return ScriptStatus::Error;
    const float found = img->fillAmount;
    if (std::fabs(double(found) - want) <= FillTolerance) return ScriptStatus::Ok;
    return ctx.fail("fill " + a[1].text, "fill " + toLogText(found));
}

std::string objectAndFill(const ScriptArgs& a) {
    double fill = 0;
    return a.size() == 2 && parseScriptNumber(a[1].text, fill) ? "" : "needs an object and a fill number";
}

}  // namespace

void addUiCommands(ScriptRunner& runner) {
    runner.add("click", {"click OBJECT", argCount(1), click});
    runner.add("back", {"back", argCount(0), back});
    runner.add("tap", {"tap OBJECT", argCount(1), tap});
    runner.add("wheel", {"wheel OBJECT NOTCHES", argCount(2), wheel});
    runner.add("drag", {"drag OBJECT DX DY", argCount(3), drag});
    runner.add("focus", {"focus up|down|left|right|press", argCount(1), focus});
    runner.add("press", {"press key|pad NAME", argCount(2), press});
    runner.add("expect focus", {"expect focus OBJECT|none", argCount(1), expectFocus});
    runner.add("expect text", {"expect text OBJECT \"TEXT\"", argCount(2), expectText});
    runner.add("expect fill", {"expect fill OBJECT VALUE", objectAndFill, expectFill});
}

}  // namespace gh
