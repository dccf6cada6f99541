#pragma once
// The script command "screenshot FILE" and the screenshot it takes, windowed or headless.
#include <string>

#include "platform/render/GlApi.h"

namespace gh {

class Engine;
class ScriptRunner;

void addRenderCommands(ScriptRunner& runner, GlApi headlessApi);

// Draws the engine's current state and saves it as a PNG file: through the window's renderer
// when there is one, else through a short-lived one on SDL's offscreen driver, so a headless
// run needs no display; that one speaks headlessApi. Nothing advances. False with the reason.
bool saveScreenshot(Engine& engine, const std::string& path, GlApi headlessApi, std::string& error);

}  // namespace gh
