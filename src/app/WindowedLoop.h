#pragma once
// The windowed game: the window and GL renderer as a service, and the frame loop that feeds
// SDL's events to the input and UI services, runs frames of measured (clamped) length at the
// player's frame-rate cap (vsync where the display offers it, else 60 a second), draws them,
// and idles while the window is hidden or minimised.
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace gh {

class Engine;
class FrameDriver;

// Opens the game window with its renderer; false, with the reason and the way to run
// headless logged, when there is no display or no OpenGL 3.3 (OpenGL ES 3.0 with --gles).
bool installWindowedRenderer(Engine& engine, const AppOptions& options = {});

// Runs until the window closes, the game quits, or --frames are done; --screenshot saves the
// last frame; --script drives the window at fixed frames. The exit code of the process.
int runWindowed(Engine& engine, const AppOptions& options, FrameDriver& driver);

// The usage lines of the script commands that only a windowed run has.
std::vector<std::string> windowScriptUsages();

// The text shown when the window cannot open.
std::string noWindowAdvice(const std::string& reason);

}  // namespace gh
