#pragma once
// Puts the engine's services in place: headless ones, or the windowed ones.
#include "app/AppOptions.h"

namespace gh {

class Engine;

// False (with the reason logged) when a service cannot start.
bool installServices(Engine& engine, const AppOptions& options);

}  // namespace gh
