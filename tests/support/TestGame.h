#pragma once
// What a test of the game adds to its engine: every component of the engine and the game
// registered, as the game registers them, and the game's statics as a fresh launch has them.
#include "TestEngine.h"

namespace gh::test {

void setUpGame(Engine& engine);

// The level hand-off, and the instances a scene torn down with its engine (rather than unloaded)
// leaves behind: for a test's end, so the next one starts as a launch does.
void resetGameStatics();

}  // namespace gh::test
