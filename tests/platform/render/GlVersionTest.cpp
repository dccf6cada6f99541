// A context's version string says which GL it is; the renderer refuses one that is not the GL it
// asked for, or is too old for its shaders.
#include <gtest/gtest.h>

#include "platform/render/GlVersion.h"

namespace gh {
namespace {

struct VersionCase {
    const char* text;
    bool es;
    int major, minor;
    bool servesDesktop, servesEs;
};

const VersionCase Cases[] = {
    {"4.5 (Core Profile) Mesa 22.3.6", false, 4, 5, true, false},
    {"3.3.0 NVIDIA 535.54", false, 3, 3, true, false},
    {"3.2.0 Some Driver", false, 3, 2, false, false},
    {"2.1 Mesa 22.3.6", false, 2, 1, false, false},
    {"OpenGL ES 3.2 Mesa 22.3.6", true, 3, 2, false, true},
    {"OpenGL ES 3.0 (WebGL 2.0 (OpenGL ES 3.0 Chromium))", true, 3, 0, false, true},
    {"OpenGL ES 2.0 (WebGL 1.0)", true, 2, 0, false, false},
    // OpenGL ES 1 (a prefix of its own) has no shaders: no version the renderer can use.
    {"OpenGL ES-CM 1.1 Mesa", false, 0, 0, false, false},
    {"", false, 0, 0, false, false},
    {"garbage", false, 0, 0, false, false},
    {"10.0 A Future Driver", false, 10, 0, true, false},
};

TEST(GlVersion, ReadsTheKindAndNumberAndWhatItServes) {
    for (const VersionCase& c : Cases) {
        const GlVersion v = GlVersion::parse(c.text);
        EXPECT_EQ(v.es, c.es) << c.text;
        EXPECT_EQ(v.major, c.major) << c.text;
        EXPECT_EQ(v.minor, c.minor) << c.text;
        EXPECT_EQ(v.serves(GlApi::Desktop), c.servesDesktop) << c.text;
        EXPECT_EQ(v.serves(GlApi::Es), c.servesEs) << c.text;
    }
}

TEST(GlVersion, NamesTheVersionAsTheMessagesSayIt) {
    EXPECT_EQ(GlVersion::parse("OpenGL ES 3.2 Mesa").name(), "OpenGL ES 3.2");
    EXPECT_EQ(GlVersion::parse("2.1 Mesa").name(), "OpenGL 2.1");
    EXPECT_EQ(GlVersion::needed(GlApi::Es), "OpenGL ES 3.0");
    EXPECT_EQ(GlVersion::needed(GlApi::Desktop), "OpenGL 3.3");
}

}  // namespace
}  // namespace gh
