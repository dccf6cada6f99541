/*
 * Looks an operation up by name through each live component's reflection and calls it with an
 * empty argument.
 */
#include "app/KeyOperation.h"

#include "platform/core/Engine.h"

namespace gh {

void callKeyOperation(Engine& engine, const char* name) {
    for (Component* c : engine.liveComponents()) {
        // Inactive components are passed over, so a later active one can still answer.
        if (!c->isActiveAndEnabled()) continue;
        OpFinder finder(name);
        c->reflect(finder);
        if (const OpRef* op = finder.found()) {
            op->call(*c, Arg{});
            return;
        }
    }
}

bool isKeyOperation(std::string_view name) {
    return name == SwitchCameraOperation || name == BoosterOperation || name == PauseOperation;
}

}  // namespace gh
