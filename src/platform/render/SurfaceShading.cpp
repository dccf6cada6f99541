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
// sky reaches it there.
vec3 surfaceLit(vec3 lit) {
    vec2 uv = vAxis == 0 ? vTex.zy : (vAxis == 1 ? vTex.xz : vTex.xy);
    vec4 t = texture(uSurface, uv * uTilesAMetre);
    vec3 shaded = mix(lit * t.rgb * 2.0, t.rgb * vLight, t.a);
    float sky = vOcclusion >= 0.0 ? vOcclusion : mix(0.6, 1.0, smoothstep(0.0, 0.9, vHeight));
    return shaded * sky;
}
)";

const char* PlainFragment = R"(
vec3 surfaceLit(vec3 lit) { return lit; }
)";

}  // namespace

std::string SurfaceShading::vertexPart(bool textured) {
    if (!textured) return PlainVertex;
    return "layout(location = " + std::to_string(GpuMesh::OcclusionLocation) + ") " + TexturedVertex;
}

std::string SurfaceShading::fragmentPart(bool textured) { return textured ? TexturedFragment : PlainFragment; }

}  // namespace gh
