// Renders under SDL's offscreen driver and checks the pictures are not blank.
#include <gtest/gtest.h>

#include "OffscreenEngineTest.h"
#include "OffscreenRender.h"
#include "RenderTestScene.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/HealthBar.h"
#include "platform/mesh/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SceneLighting.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/Vehicle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace gh {
namespace {

constexpr int W = 640, H = 360;

class OffscreenRenderTest : public OffscreenEngineTest<W, H> {
protected:
    RgbaImage frame(const std::string& name) {
        engine.frameSeconds(1.0 / 60.0);
        RgbaImage image = renderer->readFrame();
        std::string error;
        const std::string path = ::testing::TempDir() + name + ".png";
        EXPECT_TRUE(PngFile::write(path, image, error)) << error;
        std::printf("picture: %s\n", path.c_str());
        return image;
    }
};

TEST_F(OffscreenRenderTest, LevelViewShowsTheTruckAgainstTheGroundAndTheHudText) {
    RenderTestScene scene = RenderTestScene::build(engine);
    const RgbaImage image = frame("level_view");
    ASSERT_EQ(image.width, W);
    ASSERT_EQ(image.height, H);

    const glm::vec3 truck = meanColour(image, projectToPixel(engine, {0.0f, 1.4f, 1.0f}, W, H));
    const glm::vec3 ground = meanColour(image, projectToPixel(engine, scene.groundSpot, W, H));
    EXPECT_GT(colourDistance(truck, ground), 60.0f) << "truck " << truck.r << "," << truck.g << "," << truck.b
                                                    << " ground " << ground.r << "," << ground.g << "," << ground.b;
    // The truck is red, the ground olive.
    EXPECT_GT(truck.r, truck.g + 40.0f);

    // White label text in the top band; the sky there is not white.
    EXPECT_GT(brightPixels(image, {W / 2 - 150, 0}, {W / 2 + 150, 40}), 80);
}

TEST_F(OffscreenRenderTest, AnEmptyLabelLeavesTheTopBandBlank) {
    RenderTestScene::build(engine, "");
    const RgbaImage image = frame("no_label");
    EXPECT_EQ(brightPixels(image, {W / 2 - 150, 0}, {W / 2 + 150, 40}), 0);
}

TEST_F(OffscreenRenderTest, TextGrowsWithItsObjectsScale) {
    RenderTestScene scene = RenderTestScene::build(engine);
    int previous = -1;
    for (float scale : {0.0f, 0.5f, 1.0f}) {
        scene.label->transform().setLocalScale({scale, scale, 1.0f});
        const int bright = brightPixels(frame("label_scaled"), {W / 2 - 150, 0}, {W / 2 + 150, 60});
        if (scale == 0.0f) EXPECT_EQ(bright, 0);
        else EXPECT_GT(bright, previous * 2) << scale;  // about four times the ink per doubling
        previous = bright;
    }
}

// An empty world seen by one camera looking down -Z from the origin.
void bareWorld(Engine& engine) {
    engine.createObject("Lighting").addComponent<SceneLighting>();
    engine.createObject("Camera").addComponent<Camera>();
}

glm::vec3 rgb(const glm::vec4& c) { return glm::vec3(c) * 255.0f; }

TEST_F(OffscreenRenderTest, AHealthBarShowsItsFillFromTheLeftFacingTheCamera) {
    bareWorld(engine);
    GameObject& obj = engine.createObject("health");
    obj.transform().setLocalPosition({0.0f, 0.0f, -4.0f});
    // Turned away: the bar still faces the camera.
    obj.transform().setEulerAngles({0.0f, 80.0f, 0.0f});
    auto& bar = obj.addComponent<HealthBar>();
    bar.width = 2.0f;
    bar.height = 0.5f;
    obj.transform().setLocalScale({0.25f, 1.0f, 1.0f});
    const RgbaImage image = frame("health_bar");
    const glm::vec3 left = meanColour(image, projectToPixel(engine, {-0.8f, 0.0f, -4.0f}, W, H));
    const glm::vec3 right = meanColour(image, projectToPixel(engine, {0.8f, 0.0f, -4.0f}, W, H));
    EXPECT_LT(colourDistance(left, rgb(bar.lowColour)), 30.0f);  // a quarter: low, so red
    EXPECT_LT(colourDistance(right, rgb(bar.backColour) * 0.8f + rgb(SceneLighting().skyColour) * 0.2f), 30.0f);
}

TEST_F(OffscreenRenderTest, ParticlesAreDrawnWhereTheyAre) {
    bareWorld(engine);
    GameObject& obj = engine.createObject("Fire");
    obj.transform().setLocalPosition({0.0f, -0.5f, -5.0f});
    auto& fire = obj.addComponent<ParticleEffect>();
    fire.kind = ParticleKind::Fire;
    fire.colour = {1.0f, 0.9f, 0.1f, 1.0f};
    fire.size = 0.6f;
    fire.rate = 200.0f;
    for (int i = 0; i < 20; ++i) engine.frameSeconds(1.0 / 60.0);
    const RgbaImage image = frame("fire");
    const glm::vec3 flame = meanColour(image, projectToPixel(engine, {0.0f, 0.0f, -5.0f}, W, H), 4);
    const glm::vec3 sky = meanColour(image, {10, 10});
    EXPECT_GT(flame.r, flame.b + 60.0f);
    EXPECT_GT(colourDistance(flame, sky), 80.0f);
}

TEST_F(OffscreenRenderTest, AMeshChangedByCodeIsDrawnAsItIsNow) {
    bareWorld(engine);
    GameObject& obj = engine.createObject("Body");
    obj.transform().setLocalPosition({0.0f, 0.0f, -5.0f});
    auto& r = obj.addComponent<MeshRenderer>();
    r.colour = {1.0f, 0.0f, 0.0f, 1.0f};
    r.mesh = MeshPrimitives::box({2.0f, 2.0f, 2.0f}, 2);
    const glm::ivec2 edge = projectToPixel(engine, {0.8f, 0.0f, -4.0f}, W, H);
    const auto red = [](glm::vec3 c) { return c.r > c.g + 60.0f && c.r > c.b + 60.0f; };
    EXPECT_TRUE(red(meanColour(frame("mesh_before"), edge, 1)));
    // A dent pulls the whole body in; the next frame shows it.
    for (glm::vec3& v : r.mesh->vertices) v *= 0.2f;
    r.mesh->recomputeNormals();
    EXPECT_FALSE(red(meanColour(frame("mesh_after"), edge, 1)));
}

TEST_F(OffscreenRenderTest, AVehicleCrashThrowsSparksThatFade) {
    bareWorld(engine);
    engine.log().toStderr(false);  // the vehicle has no body here, and says so
    GameObject& truck = engine.createObject("Truck");
    truck.transform().setLocalPosition({0.0f, 0.0f, -4.0f});
    auto& vehicle = truck.addComponent<Vehicle>();
    engine.frameSeconds(1.0 / 60.0);
    const RgbaImage before = frame("sparks_none");
    vehicle.onCrash(Collision{}, 50000.0f, 1.0f);
    const RgbaImage during = frame("sparks");
    for (int i = 0; i < 60; ++i) engine.frameSeconds(1.0 / 60.0);
    const RgbaImage after = frame("sparks_gone");
    // Spark colour: strong red and green, little blue; the sky has more blue than red.
    const auto sparkPixels = [](const RgbaImage& img) {
        int n = 0;
        for (size_t i = 0; i < img.pixels.size(); i += 4)
            n += img.pixels[i] > 180 && img.pixels[i + 2] < 150;
        return n;
    };
    EXPECT_EQ(sparkPixels(before), 0);
    EXPECT_GT(sparkPixels(during), 20);
    EXPECT_EQ(sparkPixels(after), 0);
}

// An image of the given sprite in a 200 x 200 box at the centre of the screen.
Image& centredImage(Engine& engine, const std::string& sprite, const char* name = "Image") {
    GameObject* canvas = engine.find("Canvas");
    if (!canvas) {
        canvas = &engine.createObject("Canvas");
        canvas->addComponent<Canvas>();
    }
    GameObject& obj = engine.createObject(name, &canvas->transform());
    auto& rect = obj.addComponent<UiRect>();
    rect.size = {200.0f, 200.0f, 0.0f};
    auto& image = obj.addComponent<Image>();
    image.sprite = sprite;
    image.color = {1.0f, 0.0f, 0.0f, 1.0f};
    return image;
}

TEST_F(OffscreenRenderTest, ImagesAreDrawnAsTheShapesOfTheirSprites) {
    // The canvas scales 720 reference units to 360 pixels: the box is 100 pixels wide.
    struct Case {
        const char* sprite;
        float fill;
        FillMethod method;
        glm::ivec2 probe;  // offset from the centre, pixels, y down
        bool painted;
    };
    const Case cases[] = {
        {"", 1.0f, FillMethod::Horizontal, {46, 46}, true},         // a plain square reaches its corners
        {"circle", 1.0f, FillMethod::Horizontal, {0, 0}, true},
        {"circle", 1.0f, FillMethod::Horizontal, {44, 44}, false},  // but a circle does not
        {"round", 1.0f, FillMethod::Horizontal, {48, 48}, false},   // rounded corners
        {"round", 1.0f, FillMethod::Horizontal, {40, 0}, true},
        {"bar", 0.5f, FillMethod::Horizontal, {-30, 0}, true},      // half filled from the left
        {"bar", 0.5f, FillMethod::Horizontal, {30, 0}, false},
        {"bar", 0.25f, FillMethod::Vertical, {0, 40}, true},        // from the bottom
        {"bar", 0.25f, FillMethod::Vertical, {0, -10}, false},
        {"circle", 0.5f, FillMethod::Radial, {-20, -20}, true},     // a pie from the bottom, clockwise
        {"circle", 0.5f, FillMethod::Radial, {20, -20}, false},
    };
    for (const Case& c : cases) {
        Image& image = centredImage(engine, c.sprite);
        image.fillAmount = c.fill;
        image.fillMethod = c.method;
        const RgbaImage picture = frame("image_shape");
        const glm::vec3 got = meanColour(picture, glm::ivec2(W / 2, H / 2) + c.probe, 1);
        const bool red = got.r > 200.0f && got.g < 60.0f && got.b < 60.0f;
        EXPECT_EQ(red, c.painted) << c.sprite << " fill " << c.fill << " at " << c.probe.x << "," << c.probe.y;
        engine.destroy(image.gameObject());
        engine.frameSeconds(1.0 / 60.0);
    }
}

// The lit columns and rows of one line of text in a picture.
struct InkBox {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool empty() const { return right < 0; }
    float middle() const { return float(left + right) * 0.5f; }
};

// White ink against the pale blue sky.
bool lit(const RgbaImage& image, int x, int y) {
    const uint8_t* p = image.at(x, y);
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
}

// The ink of each line inside the box, top to bottom; lines are split at rows with no ink.
std::vector<InkBox> inkLines(const RgbaImage& image, glm::ivec2 min, glm::ivec2 max) {
    std::vector<InkBox> lines;
    bool inLine = false;
    for (int y = min.y; y < max.y; ++y) {
        InkBox row;
        for (int x = min.x; x < max.x; ++x)
            if (lit(image, x, y)) row.left = std::min(row.left, x), row.right = std::max(row.right, x);
        if (row.empty()) {
            inLine = false;
            continue;
        }
        if (!inLine) lines.push_back({});
        inLine = true;
        InkBox& line = lines.back();
        line = {std::min(line.left, row.left), std::max(line.right, row.right), std::min(line.top, y), y};
    }
    return lines;
}

TEST_F(OffscreenRenderTest, EachLineOfALabelFollowsItsAlignment) {
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& obj = engine.createObject("Label", &canvas.transform());
    // 1000 x 300 reference units at the canvas's half scale: 500 x 150 pixels in the middle.
    obj.addComponent<UiRect>().size = {1000.0f, 300.0f, 0.0f};
    auto& label = obj.addComponent<Text>();
    label.text = "A LONGER FIRST LINE\nSHORT";
    label.fontSize = 64;
    const glm::ivec2 boxMin{W / 2 - 250, H / 2 - 75}, boxMax{W / 2 + 250, H / 2 + 75};

    const struct Case {
        TextAlignment alignment;
        const char* name;
    } cases[] = {
        {TextAlignment::UpperLeft, "label_upper_left"},
        {TextAlignment::MiddleCenter, "label_middle_center"},
        {TextAlignment::LowerRight, "label_lower_right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label.alignment = c.alignment;
        const std::vector<InkBox> lines = inkLines(frame(c.name), boxMin, boxMax);
        ASSERT_EQ(lines.size(), 2u);
        const InkBox &longLine = lines[0], &shortLine = lines[1];
        ASSERT_LT(shortLine.right - shortLine.left, (longLine.right - longLine.left) / 2);
        const int column = int(c.alignment) % 3, row = int(c.alignment) / 3;
        // Glyph side bearings differ by a pixel or two between the first letters.
        if (column == 0) {
            EXPECT_NEAR(shortLine.left, longLine.left, 4);
        } else if (column == 1) {
            EXPECT_NEAR(shortLine.middle(), longLine.middle(), 3.0f);
            EXPECT_NEAR(shortLine.left - boxMin.x, boxMax.x - 1 - shortLine.right, 6);
        } else {
            EXPECT_NEAR(shortLine.right, longLine.right, 4);
        }
        // The block takes the row as a whole; capitals leave the font's leading above them.
        const int above = longLine.top - boxMin.y, below = boxMax.y - 1 - shortLine.bottom;
        if (row == 0) {
            EXPECT_LT(above, 16);
        } else if (row == 1) {
            EXPECT_NEAR(above, below, 8);
        } else {
            EXPECT_LT(below, 16);
        }
    }
}

TEST_F(OffscreenRenderTest, AHeldButtonDrawsDarkerThanAResting) {
    Image& image = centredImage(engine, "");
    image.gameObject().addComponent<Button>();
    const glm::vec3 resting = meanColour(frame("button_up"), {W / 2, H / 2});
    engine.ui().press({float(W / 2), float(H / 2)});
    const glm::vec3 held = meanColour(frame("button_down"), {W / 2, H / 2});
    EXPECT_GT(resting.r, held.r + 40.0f);
    engine.ui().release({float(W / 2), float(H / 2)});
    const glm::vec3 released = meanColour(frame("button_released"), {W / 2, H / 2});
    EXPECT_NEAR(released.r, resting.r, 2.0f);
}

}  // namespace
}  // namespace gh
