// The surfaces' textures as drawn: a material shows its detail, "Textures" 1 turns it off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "OffscreenRender.h"
#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SurfaceShading.h"
#include "platform/render/TextureQuality.h"

namespace gh {
namespace {

constexpr int W = 320, H = 180;

struct Patch {
    glm::vec3 mean{0.0f};
    float spread = 0.0f;  // of luminance
};

// The middle of the picture, all ground.
Patch middle(const RgbaImage& im) {
    double sum[3] = {0, 0, 0}, lum = 0, lum2 = 0;
    int n = 0;
    for (int y = H / 2; y < H - 10; ++y)
        for (int x = W / 4; x < 3 * W / 4; ++x) {
            const uint8_t* p = im.at(x, y);
            const double l = (p[0] + p[1] + p[2]) / 3.0;
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            lum += l;
            lum2 += l * l;
            ++n;
        }
    Patch patch;
    patch.mean = glm::vec3(float(sum[0] / n), float(sum[1] / n), float(sum[2] / n));
    patch.spread = float(std::sqrt(lum2 / n - (lum / n) * (lum / n)));
    return patch;
}

// One surface in one colour, of the material given, seen from the eye.
struct Scene {
    PrimitiveShape shape;
    glm::vec3 size, at;
    SurfaceMaterial material;
    glm::vec3 eye, target;
};

Patch patchOf(const Scene& scene, int texturesPref) {
    Engine engine;
    gh::test::setUpEngine(engine, {ServiceSlot::Ui, ServiceSlot::Prefs});
    std::string error;
    Renderer* renderer = installOffscreenRenderer(engine, W, H, error);
    EXPECT_NE(renderer, nullptr) << error;
    if (!renderer) return {};
    if (texturesPref >= 0) engine.prefs().setInt(TextureQuality::Key, texturesPref);
    renderer->followQualitySettings([&engine](const char* key) { return engine.prefs().getInt(key); });
    auto& surface = engine.createObject("Surface").addComponent<MeshRenderer>();
    surface.shape = scene.shape;
    surface.size = scene.size;
    surface.transform().setLocalPosition(scene.at);
    surface.colour = {0.4f, 0.4f, 0.42f, 1.0f};
    surface.material = scene.material;
    GameObject& camera = engine.createObject("Main Camera");
    camera.addComponent<Camera>();
    camera.transform().setLocalPosition(scene.eye);
    camera.transform().lookAt(scene.target);
    engine.frameSeconds(1.0 / 60.0);
    return middle(renderer->readFrame());
}

// Flat ground from a little above.
Patch groundPatch(SurfaceMaterial material, int texturesPref) {
    return patchOf({PrimitiveShape::Plane, {200.0f, 1.0f, 200.0f}, {0.0f, 0.0f, 0.0f}, material, {0.0f, 4.0f, 6.0f},
                    {0.0f, 0.0f, -2.0f}},
                   texturesPref);
}

// A tall concrete wall filling the view this far ahead, well above its foot.
Patch wallPatch(float metres, int texturesPref) {
    return patchOf({PrimitiveShape::Box, {400.0f, 300.0f, 1.0f}, {0.0f, 150.0f, -metres - 0.5f},
                    SurfaceMaterial::Concrete, {0.0f, 40.0f, 0.0f}, {0.0f, 40.0f, -metres}},
                   texturesPref);
}

TEST(SurfaceRender, AMaterialShowsItsDetailUnlessTexturesAreOff) {
    const Patch flat = groundPatch(SurfaceMaterial::Plain, TextureQuality::Off);
    struct Case {
        const char* what;
        SurfaceMaterial material;
        int texturesPref;  // -1: never set
        bool detailed;
    };
    const Case cases[] = {
        // Auto starts textured, on any GL: only frames too slow take them away.
        {"asphalt, nothing saved", SurfaceMaterial::Asphalt, -1, true},
        {"asphalt, auto", SurfaceMaterial::Asphalt, 0, true},
        {"asphalt, textures on", SurfaceMaterial::Asphalt, TextureQuality::On, true},
        {"asphalt, textures off", SurfaceMaterial::Asphalt, TextureQuality::Off, false},
        {"no material, textures on", SurfaceMaterial::Plain, TextureQuality::On, false},
    };
    for (const Case& c : cases) {
        const Patch p = groundPatch(c.material, c.texturesPref);
        if (c.detailed) EXPECT_GT(p.spread, 4.0f) << c.what;
        else EXPECT_LT(p.spread, 1.5f) << c.what;
        // Textured or not, the ground keeps the colour the data gives it, on average.
        EXPECT_LT(colourDistance(p.mean, flat.mean), 14.0f) << c.what;
    }
}

}  // namespace
}  // namespace gh

namespace gh {
namespace {

// A piece's detail fades out as it goes farther off, so it is drawn flat beyond that without a
// jump; the ground keeps its detail (above).
TEST(SurfaceRender, APiecesDetailFadesOutWithDistance) {
    struct Case {
        float metres;
        bool detailed;
    };
    const Case cases[] = {{8.0f, true}, {SurfaceShading::DetailGone - 1.0f, false}, {SurfaceShading::DetailGone + 5.0f, false}};
    for (const Case& c : cases) {
        const Patch flat = wallPatch(c.metres, TextureQuality::Off), textured = wallPatch(c.metres, TextureQuality::On);
        // The flat wall's own spread is the fog's and the light's across it.
        if (c.detailed) EXPECT_GT(textured.spread, flat.spread + 2.0f) << c.metres << " m";
        else EXPECT_LT(textured.spread, flat.spread + 0.3f) << c.metres << " m";
        EXPECT_LT(colourDistance(textured.mean, flat.mean), c.detailed ? 14.0f : 2.0f) << c.metres << " m";
    }
}

}  // namespace
}  // namespace gh
