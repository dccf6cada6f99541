#pragma once
// Who calls the windowed game's frames: a loop of our own on a desktop, the browser's frame
// callback in a web page (which must never block, and runs no frames while the page is hidden).
#include <functional>

namespace gh {

class Engine;

// Calls frame() until it returns false. In a browser the page calls frame() from then on and this
// never returns to its caller (whose stack is gone): frame() must own, or reach through the heap,
// all it uses. Between frames a web page may look into the engine (its browser test does).
void runFrameLoop(Engine& engine, std::function<bool()> frame);

// True where the host paces frames and holds them while the game is out of sight (the browser):
// the loop then neither waits for a frame's slot nor idles by itself.
bool framesPacedByHost();

}  // namespace gh
