#pragma once
// An SDL window with an OpenGL 3.3 core or an OpenGL ES 3.0 context, the surface the renderer draws on.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/render/GlApi.h"

struct SDL_Window;

namespace gh {

struct GlContextOptions {
    std::string title = "Grimhaul";
    int width = 1280;
    int height = 720;
    bool hidden = false;     // screenshots with no one watching
    bool resizable = true;
    bool vsync = true;
    // SDL's offscreen driver whatever the display: pictures with no window (unless
    // SDL_VIDEODRIVER names another driver).
    bool offscreen = false;
    GlApi api = DefaultGlApi;

    // A hidden, fixed-size window on the offscreen driver that never waits for a display: pictures.
    static GlContextOptions offscreenPicture(int width, int height, GlApi api);
};

class GlContext {
public:
    // Null with the reason in error when the video system, the window or the context fails.
    static std::unique_ptr<GlContext> create(const GlContextOptions& options, std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    void swap();
    // Whether swap() waits for the display; without it the loop paces itself.
    bool vsync() const { return vsync_; }
    glm::ivec2 drawableSize() const;
    SDL_Window* window() const { return window_; }
    uint32_t windowId() const;
    GlApi api() const { return api_; }
    // What the driver says it is (GL_VERSION), for the log.
    const std::string& version() const { return version_; }
    // The GL errors raised since the last call, by name ("GL_INVALID_ENUM"), or empty: a call the
    // context's API lacks fails this way at run time, drawing nothing.
    std::string takeErrors() const;
    // The active video driver ("x11", "wayland", "offscreen"...).
    std::string videoDriver() const;

    // True when some display can be reached: DISPLAY, WAYLAND_DISPLAY or an explicit SDL driver.
    static bool displayAvailable();

private:
    GlContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlApi api_ = DefaultGlApi;
    std::string version_;
    bool vsync_ = false;
    bool presents_ = false;  // a display shows the swapped frame
};

}  // namespace gh
