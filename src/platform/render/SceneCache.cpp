#include "platform/render/SceneCache.h"

#include "platform/render/Gl.h"

namespace gh {

SceneCache::~SceneCache() { release(); }

bool SceneCache::holds(glm::ivec2 size, uint64_t signature) const {
    return valid_ && size == size_ && signature == signature_;
}

void SceneCache::release() {
    framebuffer_.release();
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    colour_ = 0;
    size_ = glm::ivec2(0);
    valid_ = false;
}

bool SceneCache::allocate(glm::ivec2 size) {
    release();
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    framebuffer_.create();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    if (!framebuffer_.complete()) {
        release();
        return false;
    }
    size_ = size;
    return true;
}

// The window's own pixels are kept, not a second drawing of the scene elsewhere: a framebuffer of
// another depth format rasterises a few far edges differently, and the paused picture must not move.
bool SceneCache::keep(glm::ivec2 size, uint64_t signature) {
    valid_ = false;
    if ((size != size_ || !framebuffer_.made()) && !allocate(size)) return false;
    copy(0, framebuffer_.id());
    signature_ = signature;
    valid_ = true;
    return true;
}

void SceneCache::present() const { copy(framebuffer_.id(), 0); }

// Both rectangles are size_, so pixels go over one to one; binding GL_FRAMEBUFFER at the end
// resets the read and draw targets together.
void SceneCache::copy(unsigned from, unsigned to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace gh
