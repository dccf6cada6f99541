#pragma once
// Draws the sky behind the lit scene: a dome coloured at its vertices, the fog's colour at the
// horizon, the scene's sky colour above it deepening towards the top, and a glow round the sun.
// Drawn after the scene at the far plane, so only the pixels the scene left empty are shaded, and
// each of those only by interpolating a colour.
#include <string>

#include "platform/render/GpuMesh.h"
#include "platform/render/ShaderProgram.h"

namespace gh {

class SceneLighting;
struct CameraView;

class SkyPass {
public:
    bool init(GlApi api, std::string& error);
    void draw(const CameraView& view, const SceneLighting& light);

private:
    ShaderProgram shader_;
    int uTurn_ = -1, uSunDir_ = -1, uSunColour_ = -1, uSky_ = -1, uHorizon_ = -1;
    GpuMesh dome_;
};

}  // namespace gh
