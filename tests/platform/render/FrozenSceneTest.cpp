// While time stands still the scene is drawn once and copied: the copy must be the picture a full
// draw gives, and anything that changes what the scene shows must be drawn again.
#include <gtest/gtest.h>

#include <functional>

#include "OffscreenRender.h"
#include "RenderTestScene.h"
#include "platform/core/Engine.h"
#include "platform/render/HealthBar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneLighting.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace gh {
namespace {

constexpr int W = 480, H = 270;

class FrozenSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.install(ServiceSlot::Ui, std::make_unique<Ui>());
        std::string error;
        renderer = installOffscreenRenderer(engine, W, H, error);
        ASSERT_NE(renderer, nullptr) << error;
        scene = RenderTestScene::build(engine);
    }
    // A frame with time frozen, as behind the pause panel.
    RgbaImage frozenFrame() {
        engine.time().setTimeScale(0.0f);
        engine.frameSeconds(1.0 / 60.0);
        return renderer->readFrame();
    }
    // The same state drawn in full, without stepping the game.
    RgbaImage fullDraw() {
        engine.time().setTimeScale(1.0f);
        renderer->drawNow(engine);
        RgbaImage image = renderer->readFrame();
        engine.time().setTimeScale(0.0f);
        return image;
    }
    Engine engine;
    Renderer* renderer = nullptr;
    RenderTestScene scene;
};

TEST_F(FrozenSceneTest, TheKeptSceneIsThePictureAFullDrawGives) {
    const RgbaImage first = frozenFrame();
    const RgbaImage copied = frozenFrame();
    EXPECT_TRUE(renderer->lastSceneKept());
    EXPECT_EQ(first.pixels, copied.pixels);
    EXPECT_EQ(copied.pixels, fullDraw().pixels);
    // Time running again draws the scene in full each frame.
    engine.time().setTimeScale(1.0f);
    engine.frameSeconds(1.0 / 60.0);
    EXPECT_FALSE(renderer->lastSceneKept());
}

struct FrozenChange {
    const char* name;
    std::function<void(Engine&, RenderTestScene&)> change;
};

TEST_F(FrozenSceneTest, AChangeWhileFrozenIsDrawn) {
    const FrozenChange cases[] = {
        {"the truck moves", [](Engine&, RenderTestScene& s) { s.truck->transform().localPosition.x += 1.5f; }},
        {"the truck goes", [](Engine&, RenderTestScene& s) { s.truck->setActive(false); }},
        {"the ground is recoloured",
         [](Engine&, RenderTestScene& s) { s.ground->getComponent<MeshRenderer>()->colour = {0.8f, 0.1f, 0.8f, 1.0f}; }},
        {"the camera moves", [](Engine&, RenderTestScene& s) { s.camera->transform().localPosition.x += 2.0f; }},
        {"the sky changes",
         [](Engine& e, RenderTestScene&) { e.find("Lighting")->getComponent<SceneLighting>()->skyColour = {0.9f, 0.3f, 0.2f, 1.0f}; }},
        {"a health bar appears",
         [](Engine& e, RenderTestScene&) {
             GameObject& bar = e.createObject("Bar");
             bar.transform().localPosition = {0.0f, 3.5f, 0.0f};
             bar.addComponent<HealthBar>().width = 3.0f;
         }},
        {"the HUD text changes", [](Engine&, RenderTestScene& s) { s.label->getComponent<Text>()->text = "KILLS 9/15"; }},
    };
    for (const FrozenChange& c : cases) {
        SCOPED_TRACE(c.name);
        const RgbaImage before = frozenFrame();
        c.change(engine, scene);
        const RgbaImage after = frozenFrame();
        EXPECT_TRUE(renderer->lastSceneKept());
        EXPECT_NE(before.pixels, after.pixels);
        EXPECT_EQ(after.pixels, fullDraw().pixels);
    }
}

}  // namespace
}  // namespace gh
