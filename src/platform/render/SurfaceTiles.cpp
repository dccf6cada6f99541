#include "platform/render/SurfaceTiles.h"

#include "platform/render/Gl.h"

#include <vector>

#include "platform/render/SurfaceTextures.h"

namespace gh {

namespace {

// Made once a process (a fifth of a second): a renderer opened again, as tests do, takes them ready.
const std::vector<RgbaImage>& tileImages() {
    static const std::vector<RgbaImage> images = [] {
        std::vector<RgbaImage> made;
        for (int m = 0; m < SurfaceMaterialCount; ++m) made.push_back(SurfaceTextures::make(SurfaceMaterial(m)));
        return made;
    }();
    return images;
}

}  // namespace

SurfaceTiles::~SurfaceTiles() {
    if (textures_[0]) glDeleteTextures(SurfaceMaterialCount, textures_);
}

void SurfaceTiles::upload() {
    if (textures_[0]) return;
    const std::vector<RgbaImage>& images = tileImages();
    glGenTextures(SurfaceMaterialCount, textures_);
    for (int m = 0; m < SurfaceMaterialCount; ++m) {
        const RgbaImage& tile = images[size_t(m)];
        glBindTexture(GL_TEXTURE_2D, textures_[m]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tile.width, tile.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     tile.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        // The nearest mip level, filtered within it: half the texel reads of blending two levels,
        // and a software rasteriser pays for every one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void SurfaceTiles::bind(SurfaceMaterial material, int unit) {
    const int m = int(material);
    if (m == bound_ || m < 0 || m >= SurfaceMaterialCount) return;
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, textures_[m]);
    bound_ = m;
}

}  // namespace gh
