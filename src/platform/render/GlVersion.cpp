/*
 * Parses a version string into numbers, compares them with an API's minimum and words both for
 * messages. Text with no leading version stays at 0.0, which serves neither API.
 */
#include "platform/render/GlVersion.h"

#include <cctype>

namespace gh {

namespace {

// Reads a whole number at pos and moves past it; 0 when there is none.
int readNumber(std::string_view text, size_t& pos) {
    int n = 0;
    // Stopping once n reaches 1000 keeps a long run of digits from overflowing: 9999 is the
    // largest result.
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && n < 1000)
        n = n * 10 + (text[pos++] - '0');
    return n;
}

}  // namespace

GlVersion GlVersion::parse(std::string_view text) {
    GlVersion v;
    constexpr std::string_view EsPrefix = "OpenGL ES ";
    if (text.substr(0, EsPrefix.size()) == EsPrefix) {
        v.es = true;
        text.remove_prefix(EsPrefix.size());
    }
    size_t pos = 0;
    v.major = readNumber(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        v.minor = readNumber(text, pos);
    }
    return v;
}

bool GlVersion::serves(GlApi api) const {
    if (es != (api == GlApi::Es)) return false;
    const int wantedMinor = api == GlApi::Es ? 0 : 3;
    // For desktop, 3.2 fails on its minor number while 4.0 passes, since a higher major outweighs
    // any minor.
    return major > 3 || (major == 3 && minor >= wantedMinor);
}

std::string GlVersion::name() const {
    return std::string(es ? "OpenGL ES " : "OpenGL ") + std::to_string(major) + "." + std::to_string(minor);
}

std::string GlVersion::needed(GlApi api) { return api == GlApi::Es ? "OpenGL ES 3.0" : "OpenGL 3.3"; }

}  // namespace gh
