/*
 * Paints the sky in three layers that share one rotation: a dome coloured at its vertices, then
 * blended clouds, then added stars. init builds the programs, looks up their uniforms and fills
 * the buffers once, and must succeed before draw is called; after that a frame only changes
 * uniforms and GL state. draw reads the strength of stars, haze and clouds from the scene's light
 * through SkyTouch and sets the depth state, which drawSprites relies on. Clouds and stars lie one
 * after the other in a single vertex buffer, split at cloudVertices_.
 */
#include "platform/render/SkyPass.h"

#include "platform/render/Gl.h"

#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/render/CameraView.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/SkyTouch.h"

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
uniform float uHaze;
out vec3 vColour;
void main() {
    float up = max(aPosition.y, 0.0);
    vec3 zenith = mix(uSky, uSky * uSky, 0.7);
    // Haze carries the horizon's colour up the sky.
    vec3 c = mix(uHorizon, uSky, smoothstep(0.0, 0.12 + 0.4 * uHaze, up));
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

// Clouds: soft puffs, thinning out towards their edge and towards the horizon.
const char* CloudVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aAcross;
layout(location = 2) in float aShade;
uniform mat4 uTurn;
out vec2 vAcross;
out float vShade;
void main() {
    vAcross = aAcross;
    vShade = aShade * smoothstep(0.02, 0.15, aPosition.y);
    gl_Position = (uTurn * vec4(aPosition, 1.0)).xyww;
}
)";

// The puff's square has corners at length 1.41 in vAcross, but alpha is already 0 from length 1
// outwards, so it shows as a round puff without edges.
const char* CloudFragmentSource = R"(
in vec2 vAcross;
in float vShade;
uniform vec3 uCloudColour;
uniform float uThickness;
out vec4 fragColour;
void main() {
    float a = (1.0 - smoothstep(0.35, 1.0, length(vAcross))) * vShade * uThickness;
    fragColour = vec4(uCloudColour, a);
}
)";

// Stars: single pixels, added to the night.
const char* StarVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in float aShade;
uniform mat4 uTurn;
uniform float uBrightness;
out float vShade;
void main() {
    vShade = aShade * uBrightness * smoothstep(0.05, 0.25, aPosition.y);
    gl_Position = (uTurn * vec4(aPosition, 1.0)).xyww;
    gl_PointSize = 1.0;
}
)";

// The brightness sits in the colour, not in alpha, because stars are blended one to one and simply
// add to the dome.
const char* StarFragmentSource = R"(
in float vShade;
out vec4 fragColour;
void main() {
    fragColour = vec4(vec3(vShade), 1.0);
}
)";

// Enough columns to look round; the rings below crowd towards the horizon, where the colour
// changes fastest.
constexpr int Segments = 32;
// Rings from a little below the horizon (the ground's edge meets fog there) to the top.
constexpr float RingElevations[] = {-0.2f, 0.0f, 0.04f, 0.08f, 0.12f, 0.2f, 0.3f, 0.45f, 0.62f, 0.8f, 1.0f, 1.3f, 1.5708f};
constexpr int Rings = int(sizeof(RingElevations) / sizeof(RingElevations[0]));

// Fills in unit directions, which the shader needs as they are: it takes the height from y and the
// glow from a dot product with the sun's ray.
void buildDome(std::vector<glm::vec3>& positions, std::vector<uint32_t>& indices) {
    for (float elevation : RingElevations)
        for (int s = 0; s <= Segments; ++s) {
            // s runs up to Segments itself, so each ring has 33 points and the last repeats the
            // first. The index loop can then use s + 1 without wrapping.
            const float a = 6.2831853f * float(s) / float(Segments);
            positions.push_back({std::cos(elevation) * std::cos(a), std::sin(elevation), std::cos(elevation) * std::sin(a)});
        }
    for (int r = 0; r + 1 < Rings; ++r)
        for (int s = 0; s < Segments; ++s) {
            // a and b lie on one ring, c and d above them on the next: r = 1, s = 0 gives 33, 34,
            // 66, 67.
            const uint32_t a = uint32_t(r * (Segments + 1) + s), b = a + 1, c = a + Segments + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
}

// The same sky every time: a small generator of its own, apart from the game's seeded one.
float nextUnit(uint32_t& state) {
    // Unsigned arithmetic wraps at 32 bits, which the generator counts on.
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return float(state >> 8) / float(1u << 24);
}

glm::vec3 direction(float yawRadians, float elevation) {
    return {std::cos(elevation) * std::cos(yawRadians), std::sin(elevation), std::cos(elevation) * std::sin(yawRadians)};
}

constexpr int CloudCount = 14, PuffsPerCloud = 5, StarCount = 400;

}  // namespace

SkyPass::~SkyPass() {
    // Names stay 0 until buildSprites has run, so a pass whose init failed deletes nothing. The GL
    // context must still be current here.
    if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
}

bool SkyPass::init(GlApi api, std::string& error) {
    if (!dome_.build(api, VertexSource, FragmentSource, error) ||
        !clouds_.build(api, CloudVertexSource, CloudFragmentSource, error) ||
        !stars_.build(api, StarVertexSource, StarFragmentSource, error))
        return false;
    // A location belongs to one program, so uTurn is looked up separately for each of the three.
    uTurn_ = dome_.uniform("uTurn");
    uSunDir_ = dome_.uniform("uSunDir");
    uSunColour_ = dome_.uniform("uSunColour");
    uSky_ = dome_.uniform("uSky");
    uHorizon_ = dome_.uniform("uHorizon");
    uHaze_ = dome_.uniform("uHaze");
    uCloudTurn_ = clouds_.uniform("uTurn");
    uCloudColour_ = clouds_.uniform("uCloudColour");
    uCloudThickness_ = clouds_.uniform("uThickness");
    uStarTurn_ = stars_.uniform("uTurn");
    uStarBrightness_ = stars_.uniform("uBrightness");
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
    buildDome(positions, indices);
    // The directions fill both vertex lists; the dome's shader reads only location 0.
    domeMesh_.upload(positions, positions, indices);
    buildSprites();
    return true;
}

// Each cloud a row of overlapping puffs low in the sky, each puff two triangles; then the stars.
void SkyPass::buildSprites() {
    std::vector<Sprite> sprites;
    // A fixed seed, so the order of the nextUnit calls is part of the picture: one more call early
    // on moves every later cloud and star.
    uint32_t state = 20270102u;
    for (int c = 0; c < CloudCount; ++c) {
        // Each cloud keeps to its own slot of 360 / 14 = 25.7 degrees and strays at most 0.6 of
        // it, so the centres never coincide.
        const float yaw = 6.2831853f * (float(c) + nextUnit(state) * 0.6f) / float(CloudCount);
        const float elevation = 0.08f + 0.3f * nextUnit(state);
        const float size = 0.05f + 0.05f * nextUnit(state);
        const glm::vec3 centre = direction(yaw, elevation);
        // Level and square to the centre's direction. The cross product cannot vanish, as clouds
        // stay below 0.38 radians, far from straight up.
        const glm::vec3 along = glm::normalize(glm::cross(glm::vec3(0, 1, 0), centre));
        const glm::vec3 up = glm::cross(centre, along);
        for (int p = 0; p < PuffsPerCloud; ++p) {
            // Centres the row: five puffs give t = -2 to 2. They sit 0.9 of size apart, with radii
            // from 0.76 of size at the ends to 1 in the middle, so neighbours overlap.
            const float t = float(p) - float(PuffsPerCloud - 1) * 0.5f;
            const glm::vec3 middle = centre + along * (t * size * 0.9f) + up * (size * 0.25f * nextUnit(state));
            const float r = size * (1.0f - 0.12f * std::abs(t));
            const float shade = 0.8f + 0.2f * nextUnit(state);
            const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
            // Two triangles per puff, flattened to 0.6 of their width. Normalizing puts the
            // corners back among the unit directions, like the dome's.
            for (const glm::vec2& k : corners)
                sprites.push_back({glm::normalize(middle + along * (k.x * r) + up * (k.y * r * 0.6f)), k, shade});
        }
    }
    // Must be taken before the stars are added: 14 * 5 * 6 = 420 vertices, so the stars start at
    // 420.
    cloudVertices_ = int(sprites.size());
    for (int s = 0; s < StarCount; ++s) {
        const float yaw = 6.2831853f * nextUnit(state);
        // The height, not the angle, is drawn evenly, since equal heights cover equal areas of a
        // sphere: half the stars lie below 30 degrees.
        const float elevation = std::asin(nextUnit(state));  // even over the dome
        // The product of two draws leans towards 0, so most stars are faint and few come near 1.
        sprites.push_back({direction(yaw, elevation), {0, 0}, 0.3f + 0.7f * nextUnit(state) * nextUnit(state)});
    }
    starCount_ = StarCount;
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sprites.size() * sizeof(Sprite)), sprites.data(), GL_STATIC_DRAW);
    // Stride, offsets and attribute numbers have to match Sprite and the layout locations in both
    // sprite shaders.
    constexpr GLsizei stride = sizeof(Sprite);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Sprite, direction)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Sprite, across)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Sprite, shade)));
    glBindVertexArray(0);
}

void SkyPass::draw(const CameraView& view, const SceneLighting& light) {
    const SkyTouch touch = SkyTouch::of(light);
    // Keeps the view's rotation and drops its translation, so the sky never comes nearer as the
    // camera moves.
    const glm::mat4 turn = view.projection * glm::mat4(glm::mat3(view.view));
    dome_.use();
    ShaderProgram::set(uTurn_, turn);
    ShaderProgram::set(uSunDir_, light.sunRay());
    ShaderProgram::set(uSunColour_, glm::vec3(light.sunColour));
    ShaderProgram::set(uSky_, glm::vec3(light.skyColour));
    ShaderProgram::set(uHorizon_, glm::vec3(light.fogColour));
    ShaderProgram::set(uHaze_, touch.haze);
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, the same as a pixel cleared to the far plane; GL_LESS would reject
    // it there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    domeMesh_.draw();
    // Has to follow the dome, which is opaque and would cover the sprites.
    drawSprites(turn, light, touch.stars, touch.clouds);
    glBindVertexArray(0);
    // Puts back depth comparison and writing for later passes; culling and blending are left off.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

void SkyPass::drawSprites(const glm::mat4& turn, const SceneLighting& light, float stars, float clouds) {
    glBindVertexArray(spriteVao_);
    glEnable(GL_BLEND);
    // Both layers can show at once: at a sky brightness of 0.3 without haze, stars and clouds each
    // come out at 0.5.
    if (clouds > 0.0f) {
        clouds_.use();
        ShaderProgram::set(uCloudTurn_, turn);
        // White in the sun's colour, a little of the sky in their shade.
        const glm::vec3 sky{light.skyColour};
        ShaderProgram::set(uCloudColour_, glm::min(glm::mix(sky, glm::vec3(light.sunColour), 0.75f) + 0.1f, glm::vec3(1.0f)));
        ShaderProgram::set(uCloudThickness_, clouds);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, cloudVertices_);
    }
    if (stars > 0.0f) {
        stars_.use();
        ShaderProgram::set(uStarTurn_, turn);
        ShaderProgram::set(uStarBrightness_, stars);
        glBlendFunc(GL_ONE, GL_ONE);
        // Starts past the cloud vertices in the same buffer, one vertex to a star.
        glDrawArrays(GL_POINTS, cloudVertices_, starCount_);
    }
    glDisable(GL_BLEND);
}

}  // namespace gh
