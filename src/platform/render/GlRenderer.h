#pragma once
// What draws for a GL context, by its GL_RENDERER string: a software rasteriser (Mesa's llvmpipe
// or softpipe, SwiftShader, a system's fallback) pays for every pixel's work on the CPU.
#include <string_view>

namespace gh {

struct GlRenderer {
    static bool software(std::string_view rendererName);
};

}  // namespace gh
