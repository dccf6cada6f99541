#include "platform/render/ShadowMap.h"

#include "platform/render/Gl.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/CameraView.h"

namespace gh {

namespace {

// How far up the sun's rays the picture starts, and how deep it reaches: tall buildings and the
// ground below a ramp both fit.
constexpr float SunDistance = 120.0f;
constexpr float Depth = 240.0f;

}  // namespace

ShadowMap::~ShadowMap() { release(); }

void ShadowMap::release() {
    framebuffer_.release();
    if (depth_) glDeleteTextures(1, &depth_);
    depth_ = 0;
    size_ = 0;
}

bool ShadowMap::init(int size) {
    release();
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared as it is read, and filtered: each look-up is already four texels' share in the light.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    framebuffer_.create();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (!framebuffer_.complete()) {
        release();
        return false;
    }
    size_ = size;
    return true;
}

glm::mat4 ShadowMap::fit(const CameraView& view, const glm::vec3& sun, int size) {
    glm::vec3 ahead = glm::cross(view.up, view.right);
    ahead.y = 0.0f;
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0.0f);
    // Most of the square lies ahead of the camera, where the truck and the road are.
    const glm::vec3 centre = glm::vec3(view.position.x, 0.0f, view.position.z) + ahead * (Reach * 0.7f);
    const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 sunView = glm::lookAt(centre - sun * SunDistance, centre, up);
    const glm::mat4 box = glm::ortho(-Reach, Reach, -Reach, Reach, 0.0f, Depth);
    // Move the square by whole texels only.
    const glm::vec4 origin = box * sunView * glm::vec4(centre, 1.0f);
    const float texels = float(size) * 0.5f;
    const glm::vec2 shift = glm::vec2(std::round(origin.x * texels), std::round(origin.y * texels)) / texels -
                            glm::vec2(origin.x, origin.y);
    return glm::translate(glm::mat4(1.0f), glm::vec3(shift, 0.0f)) * box * sunView;
}

void ShadowMap::begin() {
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::end() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

void ShadowMap::bindTexture(int unit) const {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depth_);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace gh
