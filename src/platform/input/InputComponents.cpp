/*
 * Adds ControlButton, the one input component here, to the caller's registry.
 */
#include "platform/input/InputComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/input/ControlButton.h"

namespace gh {

void registerInputComponents(ComponentRegistry& registry) { registry.add<ControlButton>(); }

}  // namespace gh
