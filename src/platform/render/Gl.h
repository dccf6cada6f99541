#pragma once
// Where the renderer's GL declarations come from. Natively libepoxy, which loads the entry points
// of whichever context is current (OpenGL 3.3 or OpenGL ES 3.0); under emscripten, and in the
// build's ES check, the OpenGL ES 3.0 header itself, so a call outside ES 3.0 does not compile.
#if defined(__EMSCRIPTEN__) || defined(GH_GL_ES3_ONLY)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
