#pragma once
// The sun's depth picture of the ground round the view: a square of the world in front of the
// camera, seen along the sun's rays, that the lit pass looks up to know what lies in shadow.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Framebuffer.h"

namespace gh {

struct CameraView;

class ShadowMap {
public:
    // Half the side of the shadowed square, metres: the near ground a player reads shadows on.
    static constexpr float Reach = 32.0f;

    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // False (no shadows drawn) when the GL cannot make the depth picture.
    bool init(int size);
    // The sun's view and projection for this camera: centred ahead of it on the ground, snapped to
    // whole texels so the shadows' edges stand still as the camera moves.
    // The sun's rays come as a unit vector.
    static glm::mat4 fit(const CameraView& view, const glm::vec3& sun, int size);
    // Draws into the depth picture until end(), which puts the window's framebuffer and viewport back.
    void begin();
    void end();
    void bindTexture(int unit) const;
    int size() const { return size_; }
    bool ready() const { return framebuffer_.made(); }

private:
    void release();
    Framebuffer framebuffer_;
    unsigned depth_ = 0;
    int size_ = 0;
    int viewport_[4] = {};
};

}  // namespace gh
