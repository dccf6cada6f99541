#include "platform/render/GlContext.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/render/Gl.h"
#include "platform/render/GlVersion.h"

namespace gh {

namespace {

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// A driver may hand out another kind of context than the one asked for; the shaders would not compile.
bool checkVersion(GlApi api, const std::string& version, std::string& error) {
    if (GlVersion::parse(version).serves(api)) return true;
    error = GlVersion::needed(api) + " is needed; the driver offers " + GlVersion::parse(version).name() + " (" +
            version + ")";
    return false;
}

void askForContext(GlApi api) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, api == GlApi::Es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        api == GlApi::Es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the low shadows darken each pixel once
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

const char* errorName(GLenum e) {
    switch (e) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        default: return "GL error";
    }
}

}  // namespace

GlContextOptions GlContextOptions::offscreenPicture(int width, int height, GlApi api) {
    GlContextOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.resizable = false;
    o.vsync = false;
    o.offscreen = true;
    o.api = api;
    return o;
}

bool GlContext::displayAvailable() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER");
}

std::unique_ptr<GlContext> GlContext::create(const GlContextOptions& options, std::string& error) {
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (options.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        error = std::string("the video system did not start: ") + SDL_GetError();
        return nullptr;
    }
    askForContext(options.api);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;

    std::unique_ptr<GlContext> ctx(new GlContext());
    ctx->api_ = options.api;
    ctx->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!ctx->window_) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        return nullptr;
    }
    ctx->context_ = SDL_GL_CreateContext(ctx->window_);
    if (!ctx->context_) {
        error = "no " + GlVersion::needed(options.api) + " context: " + SDL_GetError();
        return nullptr;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ctx->version_ = version ? version : "";
    if (!checkVersion(options.api, ctx->version_, error)) return nullptr;
    // SDL's offscreen and dummy drivers accept a swap interval but have no display to wait for.
    const std::string driver = ctx->videoDriver();
    const bool display = driver != "offscreen" && driver != "dummy";
    ctx->presents_ = display;
    ctx->vsync_ = options.vsync && display && SDL_GL_SetSwapInterval(1) == 0;
    if (!ctx->vsync_) SDL_GL_SetSwapInterval(0);
    return ctx;
}

GlContext::~GlContext() {
    // The context goes before the window it was made for; either is null when creation stopped
    // early.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::swap() {
    SDL_GL_SwapWindow(window_);
    // With no display the swap hands the frame to no one, and the driver keeps queueing its work
    // (Mesa's software driver holds every frame's memory until it is flushed); finish it here.
    if (!presents_) glFinish();
}

glm::ivec2 GlContext::drawableSize() const {
    // Measured in pixels, which can exceed the window's size on a high-DPI display: 1280 wide at
    // double scale gives 2560.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

std::string GlContext::takeErrors() const {
    std::string errors;
    // Each flag reads once; a lost context would report one for ever, so the count is bounded.
    for (int i = 0; i < 16; ++i) {
        const GLenum e = glGetError();
        if (e == GL_NO_ERROR) break;
        errors += (errors.empty() ? "" : " ") + std::string(errorName(e));
    }
    return errors;
}

uint32_t GlContext::windowId() const { return SDL_GetWindowID(window_); }

std::string GlContext::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

}  // namespace gh
