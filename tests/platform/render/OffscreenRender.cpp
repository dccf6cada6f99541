/*
 * Puts a hidden renderer into an engine and measures the pictures read back from it. A test
 * installs the renderer, runs frames, finds where a world point lands with projectToPixel, and
 * samples around that pixel. Colours stay on the 0 to 255 scale of the image bytes.
 */
#include "OffscreenRender.h"

#include <cstdlib>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"

namespace gh {

// The engine owns the renderer; the returned pointer only borrows it. On failure the result is
// null and nothing is installed.
Renderer* installOffscreenRenderer(Engine& engine, int width, int height, std::string& error) {
    // SDL picks its video driver when video starts, so this must come before the renderer is
    // created.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GlContextOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    auto renderer = Renderer::create(options, error);
    if (!renderer) return nullptr;
    Renderer* raw = renderer.get();
    engine.install(ServiceSlot::Render, std::move(renderer));
    return raw;
}

// The point must lie in front of the camera. At 480x270 the centre of view gives (240, 135);
// points out of view give pixels outside the picture.
glm::ivec2 projectToPixel(const Engine& engine, const glm::vec3& world, int width, int height) {
    const float aspect = float(width) / float(height);
    const Camera* cam = CameraView::activeCamera(engine);
    const CameraView view = cam ? CameraView::of(*cam, aspect) : CameraView::fallback(aspect);
    const glm::vec4 clip = view.projection * view.view * glm::vec4(world, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Pictures run top to bottom.
    return {int((ndc.x * 0.5f + 0.5f) * float(width)), int((0.5f - ndc.y * 0.5f) * float(height))};
}

glm::vec3 meanColour(const RgbaImage& image, glm::ivec2 c, int radius) {
    glm::vec3 sum(0.0f);
    int n = 0;
    for (int y = c.y - radius; y <= c.y + radius; ++y)
        for (int x = c.x - radius; x <= c.x + radius; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const uint8_t* p = image.at(x, y);
            sum += glm::vec3(p[0], p[1], p[2]);
            ++n;
        }
    // Pixels off the picture are not counted; with none left the result is black.
    return n ? sum / float(n) : sum;
}

float colourDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

// Counts from min up to but not including max.
int brightPixels(const RgbaImage& image, glm::ivec2 min, glm::ivec2 max, int threshold) {
    int n = 0;
    for (int y = std::max(0, min.y); y < std::min(image.height, max.y); ++y)
        for (int x = std::max(0, min.x); x < std::min(image.width, max.x); ++x) {
            const uint8_t* p = image.at(x, y);
            if (p[0] >= threshold && p[1] >= threshold && p[2] >= threshold) ++n;
        }
    return n;
}

}  // namespace gh
