/*
 * Builds a component from its registered type name, or returns null for an unknown one.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/Component.h"

namespace gh {

std::unique_ptr<Component> ComponentRegistry::create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace gh
