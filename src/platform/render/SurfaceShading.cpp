#include "platform/render/SurfaceShading.h"

#include "platform/render/GpuMesh.h"

namespace gh {

namespace {

const char* TexturedVertex = R"(
in float aOcclusion;
out vec3 vTex;
out vec3 vLight;
out float vOcclusion;
out float vHeight;
flat out int vAxis;
// In the piece's own axes and metres, so a tile neither stretches nor turns with it; one plane a
// triangle (its last vertex decides), so no triangle smears across two.
void surfaceVertex(vec3 position, vec3 normal, mat4 model, vec3 world, vec3 light) {
    vec3 metres = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    vTex = position * metres;
    vec3 a = abs(normal * metres.yzx * metres.zxy);
    vAxis = (a.x >= a.y && a.x >= a.z) ? 0 : (a.y >= a.z ? 1 : 2);
    vLight = light;
    vOcclusion = aOcclusion;
    vHeight = world.y;
}
)";

const char* PlainVertex = R"(
void surfaceVertex(vec3 position, vec3 normal, mat4 model, vec3 world, vec3 light) {}
)";

const char* TexturedFragment = R"(
uniform highp sampler2D uSurface;
uniform float uTilesAMetre;
in vec3 vTex;
in vec3 vLight;
in float vOcclusion;
in float vHeight;
flat in int vAxis;
// The tile's detail times the piece's own lit colour; paint in its own colour, under the same light.
// A baked ground brings its occlusion; anything else is darker where it meets the ground, as less
// sky reaches it there. With DETAIL_FADES both fade out along the detail's line with distance, to
// the flat colour a piece farther off is drawn in; a ground, always near, pays nothing for it.
#ifdef DETAIL_FADES
uniform vec2 uDetailLine;
#endif
vec3 surfaceLit(vec3 lit, float distance) {
    vec2 uv = vAxis == 0 ? vTex.zy : (vAxis == 1 ? vTex.xz : vTex.xy);
    vec4 t = texture(uSurface, uv * uTilesAMetre);
    float sky = vOcclusion >= 0.0 ? vOcclusion : mix(0.6, 1.0, smoothstep(0.0, 0.9, vHeight));
#ifdef DETAIL_FADES
    float gone = clamp(distance * uDetailLine.x + uDetailLine.y, 0.0, 1.0);
    t = mix(t, vec4(0.5, 0.5, 0.5, 0.0), gone);
    sky = mix(sky, 1.0, gone);
#endif
    return mix(lit * t.rgb * 2.0, t.rgb * vLight, t.a) * sky;
}
)";

const char* PlainFragment = R"(
vec3 surfaceLit(vec3 lit, float distance) { return lit; }
)";

}  // namespace

std::string SurfaceShading::vertexPart(bool textured) {
    if (!textured) return PlainVertex;
    return "layout(location = " + std::to_string(GpuMesh::OcclusionLocation) + ") " + TexturedVertex;
}

std::string SurfaceShading::fragmentPart(Detail detail) {
    if (detail == Detail::None) return PlainFragment;
    return std::string(detail == Detail::Fading ? "#define DETAIL_FADES\n" : "") + TexturedFragment;
}

glm::vec2 SurfaceShading::detailLine() {
    constexpr float metres = DetailGone - DetailFades;
    return {1.0f / metres, -DetailFades / metres};
}

}  // namespace gh
