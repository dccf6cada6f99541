#pragma once
// Puts the engine's services in place: headless ones, or the windowed ones.
#include "app/AppOptions.h"

namespace gh {

class Engine;
class ComponentRegistry;

// Every component type a scene file may name.
void registerAllComponents(ComponentRegistry& registry);
// False (with the reason logged) when a service cannot start.
bool installServices(Engine& engine, const AppOptions& options);
// Scenes without an AudioListener hear at the camera that draws them, kept within a few metres
// of the truck in play. Windowed runs only: it looks the camera up every frame, and nobody
// listens to a headless run.
void hearAtDrawingCamera(Engine& engine);

}  // namespace gh
