#pragma once
// The 3D picture of a frozen scene, kept in a framebuffer of its own: while time stands still
// behind a panel, the scene is drawn once and each frame copies it instead of rasterising it again.
#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/render/Framebuffer.h"

namespace gh {

class SceneCache {
public:
    SceneCache() = default;
    SceneCache(const SceneCache&) = delete;
    SceneCache& operator=(const SceneCache&) = delete;
    ~SceneCache();

    // True when the kept picture is of a scene with this signature at this size.
    bool holds(glm::ivec2 size, uint64_t signature) const;
    // Keeps a copy of the scene just drawn in the window's back buffer under its signature;
    // false (nothing kept) when no framebuffer can be made.
    bool keep(glm::ivec2 size, uint64_t signature);
    // Copies the kept picture into the window's back buffer.
    void present() const;
    // The scene moves again: the picture no longer stands for it.
    void forget() { valid_ = false; }

private:
    bool allocate(glm::ivec2 size);
    void release();
    void copy(unsigned from, unsigned to) const;

    Framebuffer framebuffer_;
    unsigned colour_ = 0;
    glm::ivec2 size_{0};
    uint64_t signature_ = 0;
    bool valid_ = false;
};

}  // namespace gh
