/*
 * Puts both navigation component types, the agent and the surface, into the caller's registry.
 */
#include "platform/nav/NavComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace gh {

void registerNavComponents(ComponentRegistry& registry) {
    registry.add<NavMeshAgent>();
    registry.add<NavMeshSurface>();
}

}  // namespace gh
