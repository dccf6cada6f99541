/*
 * Connects the device to a desktop through SDL and a launcher for the opener program. endFrame()
 * has to run regularly, as it collects finished openers and brings the screen saver back in line
 * with the time-out.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>

#include "platform/device/HeadlessDevice.h"
#include "platform/device/WindowedDevice.h"

namespace gh {

std::unique_ptr<Device> makeWindowedDevice(Engine& engine) { return std::make_unique<DesktopDevice>(engine); }

DesktopDevice::DesktopDevice(Engine& engine, std::string opener) : Device(engine), launcher_(std::move(opener)) {}

bool DesktopDevice::launch(const std::string& address, std::string& error) {
    return launcher_.launch({address}, error);
}

// The argument is ignored because syncScreenSaver() reads sleepTimeout() itself.
void DesktopDevice::applySleepTimeout(int) { syncScreenSaver(); }

void DesktopDevice::endFrame(Engine&) {
    launcher_.reap();
    syncScreenSaver();
}

void DesktopDevice::syncScreenSaver() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // A desktop only knows "keep the screen on" or its own setting.
    const bool allowed = sleepTimeout() != NeverSleep;
    // This runs every frame, so SDL is told only when its state differs.
    if (bool(SDL_IsScreenSaverEnabled()) == allowed) return;
    if (allowed) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

void DesktopDevice::size(int& w, int& h) const {
    w = HeadlessDevice::DefaultWidth;
    h = HeadlessDevice::DefaultHeight;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        SDL_GetWindowSizeInPixels(window, &w, &h);
        return;
    }
    // With no window yet, the first display's mode serves; if that fails too, the defaults set
    // above remain.
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
}

int DesktopDevice::screenWidth() const {
    int w = 0, h = 0;
    size(w, h);
    return w;
}

int DesktopDevice::screenHeight() const {
    int w = 0, h = 0;
    size(w, h);
    return h;
}

}  // namespace gh
