/*
 * Recognises a software rasteriser by looking for known words in a lower-cased copy of the
 * renderer's name.
 */
#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace gh {

bool GlRenderer::software(std::string_view rendererName) {
    std::string name(rendererName);
    // Taking unsigned char keeps tolower defined for bytes above 127.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* word : {"llvmpipe", "softpipe", "swiftshader", "software", "basic render"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace gh
