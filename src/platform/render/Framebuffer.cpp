/*
 * Owns one framebuffer name, with zero meaning none, so release can run repeatedly; complete
 * checks whatever is bound, so it must follow create before anything else is bound.
 */
#include "platform/render/Framebuffer.h"

#include "platform/render/Gl.h"

namespace gh {

Framebuffer::~Framebuffer() { release(); }

void Framebuffer::release() {
    if (id_) glDeleteFramebuffers(1, &id_);
    id_ = 0;
}

void Framebuffer::create() {
    release();
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
}

bool Framebuffer::complete() {
    const bool drawable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!drawable) release();
    return drawable;
}

}  // namespace gh
