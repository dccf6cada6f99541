#pragma once
// Which OpenGL the window's context speaks: OpenGL 3.3 core, or OpenGL ES 3.0 as phones and
// browsers (WebGL 2) offer. The renderer draws the same way on both.
namespace gh {

enum class GlApi { Desktop, Es };

#ifdef __EMSCRIPTEN__
inline constexpr GlApi DefaultGlApi = GlApi::Es;  // a browser has WebGL 2 only
#else
inline constexpr GlApi DefaultGlApi = GlApi::Desktop;
#endif

}  // namespace gh
