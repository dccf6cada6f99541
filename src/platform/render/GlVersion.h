#pragma once
// The OpenGL version a context reports (its GL_VERSION string), and whether it is the one asked for.
#include <string>
#include <string_view>

#include "platform/render/GlApi.h"

namespace gh {

struct GlVersion {
    bool es = false;  // "OpenGL ES 3.0 ...", as opposed to "3.3 (Core Profile) ..."
    int major = 0;
    int minor = 0;

    // A string without a version in front reads as 0.0.
    static GlVersion parse(std::string_view text);
    // ES 3.0 or later for the ES path, 3.3 or later of desktop GL for the other.
    bool serves(GlApi api) const;
    // "OpenGL ES 3.0" or "OpenGL 3.3".
    std::string name() const;
    // What the renderer needs for the API, in the same words.
    static std::string needed(GlApi api);
};

}  // namespace gh
