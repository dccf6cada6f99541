/*
 * Answers for the screen and opens addresses when the game runs in a web page. Each size query
 * asks SDL again, so a resized canvas shows at the next call. It defines the same
 * makeWindowedDevice() as the desktop device, so a build links only one of them.
 */
#include "platform/device/BrowserDevice.h"

#include <SDL.h>
#include <emscripten.h>

#include <utility>

#include "platform/device/HeadlessDevice.h"
#include "platform/device/WindowedDevice.h"

namespace gh {

namespace {

std::pair<int, int> canvasPixels() {
    // These defaults, 1280 by 720, stand while no GL window is current.
    std::pair<int, int> size{HeadlessDevice::DefaultWidth, HeadlessDevice::DefaultHeight};
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GetWindowSizeInPixels(window, &size.first, &size.second);
    return size;
}

}  // namespace

std::unique_ptr<Device> makeWindowedDevice(Engine& engine) { return std::make_unique<BrowserDevice>(engine); }

int BrowserDevice::screenWidth() const { return canvasPixels().first; }
int BrowserDevice::screenHeight() const { return canvasPixels().second; }

// The page is asked to open it (a blocked pop-up returns nothing); no shell, no program.
bool BrowserDevice::launch(const std::string& address, std::string& error) {
    const int opened = EM_ASM_INT({ return window.open(UTF8ToString($0), '_blank', 'noopener') !== null ? 1 : 0; },
                                  address.c_str());
    if (!opened) error = "the browser did not open a new tab (pop-ups blocked?)";
    return opened != 0;
}

}  // namespace gh
