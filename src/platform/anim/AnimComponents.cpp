/*
 * Adds Animator to the component registry under which scenes find it.
 */
#include "platform/anim/AnimComponents.h"

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"

namespace gh {

void registerAnimComponents(ComponentRegistry& registry) { registry.add<Animator>(); }

}  // namespace gh
