/*
 * Turns the text of a UI event's call into an operation run on a component. parseCall splits the
 * text and types its argument, invoke finds the component and its operation through reflection,
 * and argFor fits the argument to what the operation takes. Each stage stops at the first failure
 * with a short reason, which invoke joins to the source and call text in one warning.
 */
#include "platform/ui/Binding.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace gh {

namespace {

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

bool parseQuoted(const std::string& s, Arg& out) {
    // Needs a non-empty string; parseArg deals with the empty case before calling this.
    const char q = s.front();
    if ((q != '"' && q != '\'') || s.size() < 2 || s.back() != q) return false;
    std::string text;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        // A backslash keeps the next character as it is, so 'it\'s' reads as it's. One directly
        // before the closing quote has nothing left to escape and stays in the text.
        if (s[i] == '\\' && i + 2 < s.size()) ++i;
        text += s[i];
    }
    out = text;
    return true;
}

bool parseArg(const std::string& s, Arg& out) {
    // Empty parentheses leave the argument unset, the same as writing none.
    if (s.empty()) return true;
    if (parseQuoted(s, out)) return true;
    if (s == "true" || s == "false") {
        out = s == "true";
        return true;
    }
    char* end = nullptr;
    const long i = std::strtol(s.c_str(), &end, 10);
    // The whole text must be consumed: 12 becomes an int, while 1.5 stops at the point and falls
    // through to the float parse.
    if (*end == '\0' && i >= INT32_MIN && i <= INT32_MAX) {
        out = int(i);
        return true;
    }
    const float f = std::strtof(s.c_str(), &end);
    if (*end == '\0' && std::isfinite(f)) {
        out = f;
        return true;
    }
    return false;
}

// The argument as the operation takes it; false when the kinds do not fit.
bool argFor(ArgKind kind, const Arg& given, const Binding& b, Arg& out, std::string& error) {
    const bool none = std::holds_alternative<std::monostate>(given);
    switch (kind) {
        case ArgKind::None:
            if (!none) error = "takes no argument";
            return none;
        case ArgKind::Object:
            // The object comes from objectArg alone, so an argument written in the call is the
            // wrong kind.
            if (!none) break;
            if (!b.objectArg) {
                error = "needs an object (objectArg)";
                return false;
            }
            out = b.objectArg.get();
            return true;
        case ArgKind::Float:
            // An int widens to a float, so 2 suits a float operation; the reverse is refused, and
            // 2.0 does not suit an int one.
            if (std::holds_alternative<int>(given)) {
                out = float(std::get<int>(given));
                return true;
            }
            if (!std::holds_alternative<float>(given)) break;
            out = given;
            return true;
        case ArgKind::Int:
            if (!std::holds_alternative<int>(given)) break;
            out = given;
            return true;
        case ArgKind::Bool:
            if (!std::holds_alternative<bool>(given)) break;
            out = given;
            return true;
        case ArgKind::String:
            if (!std::holds_alternative<std::string>(given)) break;
            out = given;
            return true;
    }
    error = none ? "needs an argument" : "has an argument of the wrong kind";
    return false;
}

}  // namespace

bool parseCall(const std::string& call, ParsedCall& out, std::string& error) {
    const std::string s = trim(call);
    const size_t dot = s.find('.');
    const size_t open = s.find('(');
    // The dot must come before any parenthesis, otherwise the point in a call such as Run(1.5)
    // would be taken as the separator.
    if (dot == std::string::npos || dot == 0 || (open != std::string::npos && open < dot)) {
        error = "is not Component.Operation";
        return false;
    }
    out.component = s.substr(0, dot);
    out.arg = std::monostate{};
    if (open == std::string::npos) {
        out.operation = trim(s.substr(dot + 1));
    } else {
        if (s.back() != ')') {
            error = "has no closing parenthesis";
            return false;
        }
        out.operation = trim(s.substr(dot + 1, open - dot - 1));
        // Takes what lies between the parentheses: A.B(1.5) has its parenthesis at 3 and a size of
        // 8, so three characters are read from 4.
        if (!parseArg(trim(s.substr(open + 1, s.size() - open - 2)), out.arg)) {
            error = "has an argument that is not a number, true/false or a quoted string";
            return false;
        }
    }
    if (out.operation.empty()) {
        error = "names no operation";
        return false;
    }
    return true;
}

bool Binding::invoke(Log& log, const std::string& source) const {
    // Returns false so that each failure can log and leave in one statement.
    auto warn = [&](const std::string& why) {
        log.warning(source + ": \"" + call + "\" " + why);
        return false;
    };
    ParsedCall parsed;
    std::string error;
    if (!parseCall(call, parsed, error)) return warn(error);
    GameObject* obj = target.get();
    if (!obj || obj->isDestroying()) return warn("has no target");
    // Handled before the component lookup because it acts on the object itself; only a literal
    // true or false is accepted, not 1 or 0.
    if (parsed.component == "GameObject" && parsed.operation == "SetActive") {
        if (!std::holds_alternative<bool>(parsed.arg)) return warn("needs true or false");
        obj->setActive(std::get<bool>(parsed.arg));
        return true;
    }
    Component* c = obj->getComponent(parsed.component);
    if (!c) return warn("finds no " + parsed.component + " on " + obj->name);
    OpFinder finder(parsed.operation);
    c->reflect(finder);
    const OpRef* op = finder.found();
    if (!op) return warn("names an unknown operation");
    Arg arg;
    if (!argFor(op->arg, parsed.arg, *this, arg, error)) return warn(error);
    op->call(*c, arg);
    return true;
}

}  // namespace gh
