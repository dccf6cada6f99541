// Script commands of the engine core: frames, scenes, operations, fields and log checks.
#include <algorithm>
#include <memory>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"

namespace gh {

namespace {

ScriptStatus needArgs(ScriptContext& ctx, const std::vector<ScriptToken>& args, size_t n, const char* usage) {
    return args.size() == n ? ScriptStatus::Ok : ctx.error(std::string("usage: ") + usage);
}

// An operation's argument from a script word: a number, a quoted string, true/false, or an object.
bool scriptArg(ScriptContext& ctx, ArgKind kind, const ScriptToken& tok, Arg& out) {
    double num = 0;
    switch (kind) {
        case ArgKind::None: return true;
        case ArgKind::String: out = tok.text; return true;
        case ArgKind::Bool: {
            bool b = false;
            if (!parseScriptBool(tok.text, b)) break;
            out = b;
            return true;
        }
        case ArgKind::Int: {
            int i = 0;
            if (tok.quoted || !parseScriptInt(tok.text, i)) break;
            out = i;
            return true;
        }
        case ArgKind::Float:
            if (tok.quoted || !parseScriptNumber(tok.text, num)) break;
            out = float(num);
            return true;
        case ArgKind::Object: {
            GameObject* o = ctx.object(tok.text);
            if (!o) return false;
            out = o;
            return true;
        }
    }
    ctx.error("bad argument \"" + tok.text + "\"");
    return false;
}

// Finds COMPONENT.FIELD on the single active instance; null after reporting.
const FieldRef* findField(ScriptContext& ctx, const std::string& name, FieldFinder& finder) {
    std::string type, member;
    if (!ctx.splitMember(name, type, member)) return nullptr;
    Component* comp = ctx.component(type);
    if (!comp) return nullptr;
    finder = FieldFinder(member);
    comp->reflect(finder);
    if (!finder.found()) ctx.error(type + " has no field \"" + member + "\"");
    return finder.found();
}

bool setFieldFromScript(ScriptContext& ctx, const FieldRef& f, const ScriptToken& tok) {
    double num = 0;
    switch (f.kind) {
        case FieldKind::Bool:
            if (parseScriptBool(tok.text, *static_cast<bool*>(f.ptr))) return true;
            break;
        case FieldKind::Int:
            if (parseScriptInt(tok.text, *static_cast<int*>(f.ptr))) return true;
            break;
        case FieldKind::Float:
            if (!parseScriptNumber(tok.text, num)) break;
            *static_cast<float*>(f.ptr) = float(num);
            return true;
        case FieldKind::String: *static_cast<std::string*>(f.ptr) = tok.text; return true;
        case FieldKind::Object:
        case FieldKind::Component: {
            if (tok.text == "null") return f.ref->assign(f.ptr, nullptr);
            GameObject* o = ctx.object(tok.text);
            if (!o) return false;
            if (f.ref->assign(f.ptr, o)) return true;
            ctx.error(tok.text + " has no " + f.ref->typeName);
            return false;
        }
        default: break;
    }
    ctx.error("cannot set this field from \"" + tok.text + "\"");
    return false;
}

}  // namespace

void addCoreCommands(ScriptRunner& runner) {
    runner.add("wait", [](ScriptContext& ctx, const std::vector<ScriptToken>& a) {
        double s = 0;
        if (a.size() != 1 || !parseScriptNumber(a[0].text, s) || s < 0) return ctx.error("usage: wait SECONDS");
        ctx.runSeconds(s);
        return ScriptStatus::Ok;
    });
    runner.add("frames", [](ScriptContext& ctx, const std::vector<ScriptToken>& a) {
        int n = 0;
        if (a.size() != 1 || !parseScriptInt(a[0].text, n) || n < 0) return ctx.error("usage: frames N");
        ctx.runFrames(n);
        return ScriptStatus::Ok;
    });
    runner.add("load", [](ScriptContext& ctx, const std::vector<ScriptToken>& a) {
        if (auto s = needArgs(ctx, a, 1, "load SCENE"); s != ScriptStatus::Ok) return s;
        if (!ctx.engine().scenes().load(a[0].text)) return ctx.error("unknown scene \"" + a[0].text + "\"");
        ctx.runFrames(1);  // the load happens at the end of this frame
        // A refused scene file is bad data, as it is at start-up.
        const std::string& refused = ctx.engine().lastLoadError();
        if (ctx.engine().scenes().activeScene() != a[0].text && !refused.empty()) return ctx.error(refused);
        return ScriptStatus::Ok;
    });
    runner.add("quit", [&runner](ScriptContext&, const std::vector<ScriptToken>&) {
        runner.requestQuit();
        return ScriptStatus::Ok;
    });
    runner.add("call", [](ScriptContext& ctx, const std::vector<ScriptToken>& a) {
        if (a.empty() || a.size() > 2) return ctx.error("usage: call COMPONENT.OPERATION [ARGUMENT]");
        std::string type, op;
        if (!ctx.splitMember(a[0].text, type, op)) return ScriptStatus::Error;
        Component* c = ctx.component(type);
        if (!c) return ScriptStatus::Error;
        OpFinder finder(op);
        c->reflect(finder);
        const OpRef* found = finder.found();
        if (!found) return ctx.error(type + " has no operation \"" + op + "\"");
        Arg arg;
        if ((found->arg == ArgKind::None) != (a.size() == 1))
            return ctx.error(found->arg == ArgKind::None ? op + " takes no argument" : op + " needs an argument");
        if (a.size() == 2 && !scriptArg(ctx, found->arg, a[1], arg)) return ScriptStatus::Error;
        found->call(*c, arg);
        return ScriptStatus::Ok;
    });
    runner.add("set", [](ScriptContext& ctx, const std::vector<ScriptToken>& a) {
        if (auto s = needArgs(ctx, a, 2, "set COMPONENT.FIELD VALUE"); s != ScriptStatus::Ok) return s;
        FieldFinder finder("");
        const FieldRef* f = findField(ctx, a[0].text, finder);
        if (!f) return ScriptStatus::Error;
        return setFieldFromScript(ctx, *f, a[1]) ? ScriptStatus::Ok : ScriptStatus::Error;
    });
    runner.add("expect scene", [](ScriptContext& ctx, const std::vector<ScriptToken>& a) {
        if (auto s = needArgs(ctx, a, 1, "expect scene NAME"); s != ScriptStatus::Ok) return s;
        const std::string& now = ctx.engine().scenes().activeScene();
        return now == a[0].text ? ScriptStatus::Ok : ctx.fail("scene " + a[0].text, "scene " + now);
    });
    runner.add("expect active", [](ScriptContext& ctx, const std::vector<ScriptToken>& a) {
        if (auto s = needArgs(ctx, a, 2, "expect active OBJECT true|false"); s != ScriptStatus::Ok) return s;
        GameObject* o = ctx.object(a[0].text);
        if (!o) return ScriptStatus::Error;
        const std::string found = o->activeSelf() ? "true" : "false";
        return scriptValuesEqual(a[1].text, found) ? ScriptStatus::Ok : ctx.fail(a[1].text, found);
    });
    runner.add("expect field", [](ScriptContext& ctx, const std::vector<ScriptToken>& a) {
        if (auto s = needArgs(ctx, a, 2, "expect field COMPONENT.FIELD VALUE"); s != ScriptStatus::Ok) return s;
        FieldFinder finder("");
        const FieldRef* f = findField(ctx, a[0].text, finder);
        if (!f) return ScriptStatus::Error;
        const std::string found = fieldToText(*f);
        return scriptValuesEqual(a[1].text, found) ? ScriptStatus::Ok : ctx.fail(a[1].text, found);
    });
    auto logCursor = std::make_shared<size_t>(0);
    runner.add("expect log", [logCursor](ScriptContext& ctx, const std::vector<ScriptToken>& a) {
        if (auto s = needArgs(ctx, a, 1, "expect log \"LINE\""); s != ScriptStatus::Ok) return s;
        const Log& log = ctx.engine().log();
        const auto& lines = log.lines();
        // The cursor counts every line written, so lines dropped from the capture shift nothing.
        for (size_t i = std::max(*logCursor, log.droppedLines()); i < log.lineCount(); ++i)
            if (lines[i - log.droppedLines()].text == a[0].text) {
                *logCursor = i + 1;
                return ScriptStatus::Ok;
            }
        std::string last = log.lineCount() > *logCursor ? lines.back().text : "(no new line)";
        return ctx.fail("a log line \"" + a[0].text + "\"", "last line \"" + last + "\"");
    });
}

}  // namespace gh
