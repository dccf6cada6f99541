#include "platform/render/SkyPass.h"

#include "platform/render/Gl.h"

#include <cmath>
#include <vector>

#include "platform/render/CameraView.h"
#include "platform/render/SceneLighting.h"

namespace gh {

namespace {

// The dome's vertices are directions from the eye; the view's turn alone places them, on the far
// plane. The colours are worked out per vertex: the rings are close enough for the glow.
const char* VertexSource = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uTurn;
uniform vec3 uSunDir;
uniform vec3 uSunColour;
uniform vec3 uSky;
uniform vec3 uHorizon;
out vec3 vColour;
void main() {
    float up = max(aPosition.y, 0.0);
    vec3 zenith = mix(uSky, uSky * uSky, 0.7);
    vec3 c = mix(uHorizon, uSky, smoothstep(0.0, 0.12, up));
    c = mix(c, zenith, smoothstep(0.12, 0.7, up));
    float toSun = max(dot(aPosition, -uSunDir), 0.0);
    c += uSunColour * (0.12 * pow(toSun, 8.0) + 0.18 * pow(toSun, 64.0));
    vColour = min(c, vec3(0.95));
    gl_Position = (uTurn * vec4(aPosition, 1.0)).xyww;
}
)";

const char* FragmentSource = R"(
in vec3 vColour;
out vec4 fragColour;
void main() {
    fragColour = vec4(vColour, 1.0);
}
)";

constexpr int Segments = 32;
// Rings from a little below the horizon (the ground's edge meets fog there) to the top.
constexpr float RingElevations[] = {-0.2f, 0.0f, 0.04f, 0.08f, 0.12f, 0.2f, 0.3f, 0.45f, 0.62f, 0.8f, 1.0f, 1.3f, 1.5708f};
constexpr int Rings = int(sizeof(RingElevations) / sizeof(RingElevations[0]));

void buildDome(std::vector<glm::vec3>& positions, std::vector<uint32_t>& indices) {
    for (float elevation : RingElevations)
        for (int s = 0; s <= Segments; ++s) {
            const float a = 6.2831853f * float(s) / float(Segments);
            positions.push_back({std::cos(elevation) * std::cos(a), std::sin(elevation), std::cos(elevation) * std::sin(a)});
        }
    for (int r = 0; r + 1 < Rings; ++r)
        for (int s = 0; s < Segments; ++s) {
            const uint32_t a = uint32_t(r * (Segments + 1) + s), b = a + 1, c = a + Segments + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
}

}  // namespace

bool SkyPass::init(GlApi api, std::string& error) {
    if (!shader_.build(api, VertexSource, FragmentSource, error)) return false;
    uTurn_ = shader_.uniform("uTurn");
    uSunDir_ = shader_.uniform("uSunDir");
    uSunColour_ = shader_.uniform("uSunColour");
    uSky_ = shader_.uniform("uSky");
    uHorizon_ = shader_.uniform("uHorizon");
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
    buildDome(positions, indices);
    dome_.upload(positions, positions, indices);
    return true;
}

void SkyPass::draw(const CameraView& view, const SceneLighting& light) {
    shader_.use();
    ShaderProgram::set(uTurn_, view.projection * glm::mat4(glm::mat3(view.view)));
    ShaderProgram::set(uSunDir_, light.sunRay());
    ShaderProgram::set(uSunColour_, glm::vec3(light.sunColour));
    ShaderProgram::set(uSky_, glm::vec3(light.skyColour));
    ShaderProgram::set(uHorizon_, glm::vec3(light.fogColour));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    dome_.draw();
    glBindVertexArray(0);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

}  // namespace gh
