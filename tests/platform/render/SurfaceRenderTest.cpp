// The surfaces' textures as drawn: a material shows its detail, "Textures" 0 turns it off.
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

// Flat ground from a little above, in one colour, of the material given.
Patch groundPatch(SurfaceMaterial material, int texturesPref, bool* software = nullptr) {
    Engine engine;
    gh::test::setUpEngine(engine, {ServiceSlot::Ui, ServiceSlot::Prefs});
    std::string error;
    Renderer* renderer = installOffscreenRenderer(engine, W, H, error);
    EXPECT_NE(renderer, nullptr) << error;
    if (!renderer) return {};
    if (software) *software = renderer->softwareRaster();
    if (texturesPref >= 0) engine.prefs().setInt(Renderer::TexturesKey, texturesPref);
    auto& ground = engine.createObject("Ground").addComponent<MeshRenderer>();
    ground.shape = PrimitiveShape::Plane;
    ground.size = {200.0f, 1.0f, 200.0f};
    ground.colour = {0.4f, 0.4f, 0.42f, 1.0f};
    ground.material = material;
    GameObject& camera = engine.createObject("Main Camera");
    camera.addComponent<Camera>();
    camera.transform().setLocalPosition({0.0f, 4.0f, 6.0f});
    camera.transform().lookAt({0.0f, 0.0f, -2.0f});
    engine.frameSeconds(1.0 / 60.0);
    return middle(renderer->readFrame());
}

TEST(SurfaceRender, AMaterialShowsItsDetailUnlessTexturesAreOff) {
    bool software = false;
    const Patch flat = groundPatch(SurfaceMaterial::Plain, 0, &software);
    struct Case {
        const char* what;
        SurfaceMaterial material;
        int texturesPref;  // -1: never set
        bool detailed;
    };
    const Case cases[] = {
        // A software rasteriser keeps the frame budget: flat unless the player asks for textures.
        {"asphalt, nothing saved", SurfaceMaterial::Asphalt, -1, !software},
        {"asphalt, textures on", SurfaceMaterial::Asphalt, 1, true},
        {"asphalt, textures off", SurfaceMaterial::Asphalt, 0, false},
        {"no material, textures on", SurfaceMaterial::Plain, 1, false},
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
