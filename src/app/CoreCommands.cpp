// Script commands of the engine core: frames, scenes, operations, fields and log checks.
#include <algorithm>
#include <memory>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"

namespace gh {

namespace {

// Check for "wait": the word count is tested first, so a[0] is read only when it exists. Zero
// passes, a negative number does not.
std::string nonNegativeNumber(const ScriptArgs& a) {
    double s = 0;
    if (a.size() != 1 || !parseScriptNumber(a[0].text, s) || s < 0) return "needs one number of seconds, 0 or more";
    return "";
}

std::string nonNegativeInt(const ScriptArgs& a) {
    int n = 0;
    if (a.size() != 1 || !parseScriptInt(a[0].text, n) || n < 0) return "needs one whole number, 0 or more";
    return "";
}

// "[OBJECT:]Component.member": both halves there, the dot after the object.
std::string memberShape(const std::string& name) {
    // The search for the dot starts after the colon, so an object name may hold dots itself. In
    // "a.b:Car.speed" the colon is at 3, the type starts at 4 and the dot found is the one at 7.
    // Without a colon the type starts at 0.
    const size_t colon = name.find(':');
    const size_t typeStart = colon == std::string::npos ? 0 : colon + 1;
    const size_t dot = name.find('.', typeStart);
    // Refuses an empty object (":Car.speed"), a missing dot, an empty type (".speed") and an empty
    // member ("Car.").
    if (colon == 0 || dot == std::string::npos || dot == typeStart || dot + 1 == name.size())
        return "expected COMPONENT.MEMBER, got \"" + name + "\"";
    return "";
}

// Builds a check that tests the number of words first and the shape of the first word after it.
// The shape test reads a[0], so least must be at least 1.
ScriptCheck memberThen(size_t least, size_t most) {
    return [count = argCount(least, most)](const ScriptArgs& a) {
        std::string problem = count(a);
        return problem.empty() ? memberShape(a[0].text) : problem;
    };
}

// An operation's argument from a script word: a number, a quoted string, true/false, or an object.
bool scriptArg(ScriptContext& ctx, ArgKind kind, const ScriptToken& tok, Arg& out) {
    // A case that cannot read its word breaks out of the switch to the shared error below; a case
    // that succeeds returns at once. Numbers must be unquoted, while a string takes the word as it
    // stands.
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
            // Returns directly instead of breaking, so the "bad argument" message is not added for
            // an object that was not found.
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
    // Replaces the caller's empty finder with one for this member, which reflect() then fills in.
    // The finder belongs to the caller so that it is still alive while the returned FieldRef is in
    // use.
    finder = FieldFinder(member);
    comp->reflect(finder);
    if (!finder.found()) ctx.error(type + " has no field \"" + member + "\"");
    return finder.found();
}

// Writes straight into the component through the pointer in the FieldRef, so f.kind must match the
// type behind f.ptr: each cast relies on it. False means the command ends in an error.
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
            // Parsed into a local double first, so a word that is no number leaves the field as it
            // was.
            if (!parseScriptNumber(tok.text, num)) break;
            *static_cast<float*>(f.ptr) = float(num);
            return true;
        case FieldKind::String: *static_cast<std::string*>(f.ptr) = tok.text; return true;
        case FieldKind::Object:
        case FieldKind::Component: {
            // The bare word null clears the reference, and is tested before the lookup, so it is
            // never taken as the name of an object.
            if (tok.text == "null") return f.ref->assign(f.ptr, nullptr);
            GameObject* o = ctx.object(tok.text);
            if (!o) return false;
            // assign() takes the object for both kinds and refuses when the object cannot supply
            // what the field refers to; the message then names the wanted type.
            if (f.ref->assign(f.ptr, o)) return true;
            ctx.error(tok.text + " has no " + f.ref->typeName);
            return false;
        }
        // Field kinds without a case here cannot be set from a script and end in the error below.
        default: break;
    }
    ctx.error("cannot set this field from \"" + tok.text + "\"");
    return false;
}


// Resolves the component by its type name, finds the operation through reflect() and calls it with
// the converted argument. Each step that fails ends the command before the operation runs.
ScriptStatus callOperation(ScriptContext& ctx, const ScriptArgs& a) {
    std::string type, op;
    if (!ctx.splitMember(a[0].text, type, op)) return ScriptStatus::Error;
    Component* c = ctx.component(type);
    if (!c) return ScriptStatus::Error;
    OpFinder finder(op);
    c->reflect(finder);
    const OpRef* found = finder.found();
    if (!found) return ctx.error(type + " has no operation \"" + op + "\"");
    Arg arg;
    // The check let one or two words through; only now is it known whether the operation takes an
    // argument. The two sides differ exactly when the words do not fit: an operation without
    // argument given two words is true != false, an error, and one with an argument given two
    // words is false != false, which passes.
    if ((found->arg == ArgKind::None) != (a.size() == 1))
        return ctx.error(found->arg == ArgKind::None ? op + " takes no argument" : op + " needs an argument");
    if (a.size() == 2 && !scriptArg(ctx, found->arg, a[1], arg)) return ScriptStatus::Error;
    found->call(*c, arg);
    return ScriptStatus::Ok;
}

// The cursor counts every line written, so lines dropped from the capture shift nothing.
ScriptStatus expectLog(ScriptContext& ctx, const std::string& want, size_t& cursor) {
    const Log& log = ctx.engine().log();
    const auto& lines = log.lines();
    // Indices here count from the first line ever written, and subtracting droppedLines() turns
    // them into places in the capture. With 100 lines dropped, 150 written and the cursor at 90,
    // the search starts at 100, which is lines[0].
    for (size_t i = std::max(cursor, log.droppedLines()); i < log.lineCount(); ++i)
        if (lines[i - log.droppedLines()].text == want) {
            // Moves past the match, so the next check needs a later line: repeated checks follow
            // the order of the log, and one line cannot satisfy two. A failed check leaves the
            // cursor alone, so the lines it looked at can still match later.
            cursor = i + 1;
            return ScriptStatus::Ok;
        }
    const std::string last(log.lineCount() > cursor ? lines.back().text : "(no new line)");
    return ctx.fail("a log line \"" + want + "\"", "last line \"" + last + "\"");
}

// "C.F VALUE", or "C.F above|below NUMBER".
std::string fieldCheck(const ScriptArgs& a) {
    // Two words are a plain comparison, whose value may be any text; three words need above or
    // below and a number.
    std::string problem = memberThen(2, 3)(a);
    if (!problem.empty() || a.size() == 2) return problem;
    double n = 0;
    if ((a[1].text != "above" && a[1].text != "below") || !parseScriptNumber(a[2].text, n))
        return "a comparison is above or below and a number";
    return "";
}

// Two words compare the field's text with the wanted value. Three words compare numerically, and
// strictly: a field at 5 passes neither "above 5" nor "below 5".
ScriptStatus expectField(ScriptContext& ctx, const ScriptArgs& a) {
    FieldFinder finder("");
    const FieldRef* f = findField(ctx, a[0].text, finder);
    if (!f) return ScriptStatus::Error;
    const std::string found = fieldToText(*f);
    if (a.size() == 2) return scriptValuesEqual(a[1].text, found) ? ScriptStatus::Ok : ctx.fail(a[1].text, found);
    // Only the live field shows its kind, so this cannot be caught by fieldCheck, which sees
    // nothing but the words.
    if (f->kind != FieldKind::Int && f->kind != FieldKind::Float) return ctx.error(a[0].text + " is not a number");
    double limit = 0;
    // The result needs no test, as fieldCheck has already parsed the same word.
    parseScriptNumber(a[2].text, limit);
    const double value = f->kind == FieldKind::Int ? double(*static_cast<int*>(f->ptr)) : double(*static_cast<float*>(f->ptr));
    const bool above = a[1].text == "above";
    if (above ? value > limit : value < limit) return ScriptStatus::Ok;
    return ctx.fail(a[1].text + " " + a[2].text, found);
}

}  // namespace

// Registers each command as a usage line, a check of its words and the function that runs it. The
// functions index their arguments and ignore parse results because the check has vetted the words,
// so the two must be changed together. Trouble in carrying out a command is reported with error(),
// a wrong value found by an expect command with fail().
void addCoreCommands(ScriptRunner& runner) {
    runner.add("wait", {"wait SECONDS", nonNegativeNumber, [](ScriptContext& ctx, const ScriptArgs& a) {
                            double s = 0;
                            parseScriptNumber(a[0].text, s);
                            ctx.runSeconds(s);
                            return ScriptStatus::Ok;
                        }});
    runner.add("frames", {"frames N", nonNegativeInt, [](ScriptContext& ctx, const ScriptArgs& a) {
                              int n = 0;
                              parseScriptInt(a[0].text, n);
                              ctx.runFrames(n);
                              return ScriptStatus::Ok;
                          }});
    runner.add("load", {"load SCENE", argCount(1), [](ScriptContext& ctx, const ScriptArgs& a) {
                            if (!ctx.engine().scenes().load(a[0].text))
                                return ctx.error("unknown scene \"" + a[0].text + "\"");
                            ctx.runFrames(1);  // the load happens at the end of this frame
                            // A refused scene file is bad data, as it is at start-up.
                            const std::string& refused = ctx.engine().lastLoadError();
                            // An error text alone does not fail the command: if the wanted scene
                            // is active it loaded. A different active scene without an error text
                            // passes too.
                            if (ctx.engine().scenes().activeScene() != a[0].text && !refused.empty())
                                return ctx.error(refused);
                            return ScriptStatus::Ok;
                        }});
    // Holds the runner by reference, so the command must not outlive it.
    runner.add("quit", {"quit", argCount(0), [&runner](ScriptContext&, const ScriptArgs&) {
                            runner.requestQuit();
                            return ScriptStatus::Ok;
                        }});
    runner.add("call", {"call [OBJECT:]COMPONENT.OPERATION [ARGUMENT]", memberThen(1, 2), callOperation});
    runner.add("set", {"set [OBJECT:]COMPONENT.FIELD VALUE", memberThen(2, 2), [](ScriptContext& ctx, const ScriptArgs& a) {
                           FieldFinder finder("");
                           const FieldRef* f = findField(ctx, a[0].text, finder);
                           if (!f) return ScriptStatus::Error;
                           return setFieldFromScript(ctx, *f, a[1]) ? ScriptStatus::Ok : ScriptStatus::Error;
                       }});
    runner.add("expect scene", {"expect scene NAME", argCount(1), [](ScriptContext& ctx, const ScriptArgs& a) {
                                    const std::string& now = ctx.engine().scenes().activeScene();
                                    return now == a[0].text ? ScriptStatus::Ok
                                                            : ctx.fail("scene " + a[0].text, "scene " + now);
                                }});
    runner.add("expect active",
               {"expect active OBJECT true|false",
                [](const ScriptArgs& a) {
                    // The parsed value only proves that the word is a boolean; the command
                    // compares the texts later.
                    bool b = false;
                    return a.size() == 2 && parseScriptBool(a[1].text, b) ? "" : "needs an object and true or false";
                },
                [](ScriptContext& ctx, const ScriptArgs& a) {
                    GameObject* o = ctx.object(a[0].text);
                    if (!o) return ScriptStatus::Error;
                    const std::string found = o->activeSelf() ? "true" : "false";
                    return scriptValuesEqual(a[1].text, found) ? ScriptStatus::Ok : ctx.fail(a[1].text, found);
                }});
    runner.add("expect field", {"expect field [OBJECT:]COMPONENT.FIELD [above|below] VALUE", fieldCheck, expectField});
    // Shared by every "expect log" of this runner, so the position carries over from one check to
    // the next. Starting at 0, the first check also sees lines logged before the script began, as
    // far as they are still kept.
    auto logCursor = std::make_shared<size_t>(0);
    runner.add("expect log", {"expect log \"LINE\"", argCount(1), [logCursor](ScriptContext& ctx, const ScriptArgs& a) {
                                  return expectLog(ctx, a[0].text, *logCursor);
                              }});
}

}  // namespace gh
