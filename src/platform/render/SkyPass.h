#pragma once
// Draws the sky behind the lit scene: a dome coloured at its vertices, the fog's colour at the
// horizon, the scene's sky colour above it deepening towards the top, and a glow round the sun;
// then the theme's touch: stars, haze or clouds. Drawn after the scene at the far plane, so only
// the pixels the scene left empty are shaded.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/GpuMesh.h"
#include "platform/render/ShaderProgram.h"

namespace gh {

class SceneLighting;
struct CameraView;

class SkyPass {
public:
    SkyPass() = default;
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    ~SkyPass();
    bool init(GlApi api, std::string& error);
    void draw(const CameraView& view, const SceneLighting& light);

private:
    // A point of the sky's sprites: its direction from the eye, where it lies across its puff
    // (-1..1, clouds only) and how bright it is.
    struct Sprite {
        glm::vec3 direction;
        glm::vec2 across;
        float shade;
    };
    void buildSprites();
    void drawSprites(const glm::mat4& turn, const SceneLighting& light, float stars, float clouds);

    ShaderProgram dome_, clouds_, stars_;
    int uTurn_ = -1, uSunDir_ = -1, uSunColour_ = -1, uSky_ = -1, uHorizon_ = -1, uHaze_ = -1;
    int uCloudTurn_ = -1, uCloudColour_ = -1, uCloudThickness_ = -1, uStarTurn_ = -1, uStarBrightness_ = -1;
    GpuMesh domeMesh_;
    unsigned spriteVao_ = 0, spriteVbo_ = 0;
    int cloudVertices_ = 0, starCount_ = 0;
};

}  // namespace gh
