#include "platform/render/SurfaceShading.h"

#include "platform/render/GpuMesh.h"

namespace gh {

namespace {

// A baked ground: laid along its plane in metres, with its occlusion from its vertices.
const char* GroundVertex = R"(
in float aOcclusion;
uniform float uTilesAMetre;
out vec2 vTile;
out vec3 vLight;
out float vOcclusion;
void surfaceVertex(vec3 position, vec3 normal, mat4 model, vec3 world, vec3 light) {
    vTile = position.xz * vec2(length(model[0].xyz), length(model[2].xyz)) * uTilesAMetre;
    vLight = light;
    vOcclusion = aOcclusion;
}
)";

// Any other piece: in its own axes and metres, so a tile neither stretches nor turns with it; one
// plane a triangle (its last vertex decides), so no triangle smears across two.
const char* PieceVertex = R"(
out vec3 vTex;
out vec3 vLight;
out float vHeight;
flat out int vAxis;
void surfaceVertex(vec3 position, vec3 normal, mat4 model, vec3 world, vec3 light) {
    vec3 metres = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    vTex = position * metres;
    vec3 a = abs(normal * metres.yzx * metres.zxy);
    vAxis = (a.x >= a.y && a.x >= a.z) ? 0 : (a.y >= a.z ? 1 : 2);
    vLight = light;
    vHeight = world.y;
}
)";

const char* PlainVertex = R"(
void surfaceVertex(vec3 position, vec3 normal, mat4 model, vec3 world, vec3 light) {}
)";

// The tile's detail times the part's own lit colour; paint in its own colour, under the same light.
const char* TileLook = R"(
uniform highp sampler2D uSurface;
in vec3 vLight;
vec3 tileLit(vec3 lit, vec4 t) { return mix(lit * t.rgb * 2.0, t.rgb * vLight, t.a); }
)";

const char* GroundFragment = R"(
in vec2 vTile;
in float vOcclusion;
vec3 surfaceLit(vec3 lit, float distance) { return tileLit(lit, texture(uSurface, vTile)) * vOcclusion; }
)";

// A piece is darker where it meets the ground, as less sky reaches it there. Its detail and that
// shade fade out along the detail's line with distance, to the flat colour it is drawn in farther off.
const char* PieceFragment = R"(
uniform float uTilesAMetre;
uniform vec2 uDetailLine;
in vec3 vTex;
in float vHeight;
flat in int vAxis;
vec3 surfaceLit(vec3 lit, float distance) {
    vec2 uv = vAxis == 0 ? vTex.zy : (vAxis == 1 ? vTex.xz : vTex.xy);
    float gone = clamp(distance * uDetailLine.x + uDetailLine.y, 0.0, 1.0);
    vec4 t = mix(texture(uSurface, uv * uTilesAMetre), vec4(0.5, 0.5, 0.5, 0.0), gone);
    float sky = mix(mix(0.6, 1.0, smoothstep(0.0, 0.9, vHeight)), 1.0, gone);
    return tileLit(lit, t) * sky;
}
)";

const char* PlainFragment = R"(
vec3 surfaceLit(vec3 lit, float distance) { return lit; }
)";

}  // namespace

std::string SurfaceShading::vertexPart(Detail detail) {
    if (detail == Detail::None) return PlainVertex;
    if (detail == Detail::Piece) return PieceVertex;
    return "layout(location = " + std::to_string(GpuMesh::OcclusionLocation) + ") " + GroundVertex;
}

std::string SurfaceShading::fragmentPart(Detail detail) {
    if (detail == Detail::None) return PlainFragment;
    return std::string(TileLook) + (detail == Detail::Ground ? GroundFragment : PieceFragment);
}

glm::vec2 SurfaceShading::detailLine() {
    constexpr float metres = DetailGone - DetailFades;
    return {1.0f / metres, -DetailFades / metres};
}

}  // namespace gh
