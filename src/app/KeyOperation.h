#pragma once
// Operations that keys run directly on the level (the camera switch, the pause on losing
// focus): the first active component that exposes one runs it; none is fine, as outside a level.
namespace gh {

class Engine;

void callKeyOperation(Engine& engine, const char* name);

}  // namespace gh
