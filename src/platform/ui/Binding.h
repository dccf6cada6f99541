#pragma once
// A UI event's call: an operation of a component on a target object, with an optional
// argument. `call` is "Component.Operation" or "Component.Operation(ARG)", ARG an integer, a
// float, true/false or a quoted string; an operation taking an object gets `objectArg`.
// "GameObject.SetActive(true|false)" switches the target itself. An inactive target still
// runs the call, as a button that opens a hidden panel needs.
#include <string>

#include "platform/core/Reflect.h"
#include "platform/core/Ref.h"

namespace gh {

class GameObject;
class Log;

struct Binding {
    Ref<GameObject> target;
    std::string call;
    Ref<GameObject> objectArg{};

    // Runs the call; a missing target, an unknown operation or a mismatched argument runs
    // nothing and logs one warning naming `source`. True when the operation ran.
    bool invoke(Log& log, const std::string& source) const;

    void reflect(Reflect& r) {
        r.field("target", target);
        r.field("call", call);
        r.field("objectArg", objectArg);
    }
};

// A call split into its parts; false with the reason when it is malformed.
struct ParsedCall {
    std::string component;
    std::string operation;
    Arg arg;
};
bool parseCall(const std::string& call, ParsedCall& out, std::string& error);

}  // namespace gh
