// While time stands still the scene is drawn once and copied: the copy must be the picture a full
// draw gives, and anything that changes what the scene shows must be drawn again.
#include <gtest/gtest.h>

#include <functional>

#include "OffscreenEngineTest.h"
#include "OffscreenRender.h"
#include "RenderTestScene.h"
#include "platform/core/Engine.h"
#include "platform/render/HealthBar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneLighting.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace gh {
namespace {

constexpr int W = 480, H = 270;

class FrozenSceneTest : public OffscreenEngineTest<W, H> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OffscreenEngineTest::SetUp());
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
    RenderTestScene scene;
};

TEST_F(FrozenSceneTest, TheKeptSceneIsThePictureAFullDrawGives) {
    const RgbaImage first = frozenFrame();
    EXPECT_FALSE(renderer->lastSceneCopied());
    const RgbaImage copied = frozenFrame();
    EXPECT_TRUE(renderer->lastSceneCopied());
    EXPECT_EQ(first.pixels, copied.pixels);
    EXPECT_EQ(copied.pixels, fullDraw().pixels);
    // Time running again draws the scene in full each frame.
    engine.time().setTimeScale(1.0f);
    engine.frameSeconds(1.0 / 60.0);
    EXPECT_FALSE(renderer->lastSceneCopied());
}

struct FrozenChange {
    const char* name;
    std::function<void(Engine&, RenderTestScene&)> change;
    bool sceneDrawnAgain;  // else the kept picture still serves and only the buttons are drawn
};

// A panel's button over the level, drawn each frame over the kept picture.
Image& addButton(Engine& engine) {
    GameObject& canvas = *engine.find("Canvas");
    GameObject& b = engine.createObject("Button", &canvas.transform());
    auto& rect = b.addComponent<UiRect>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f, 0.0f};
    rect.size = {200.0f, 60.0f, 0.0f};
    b.addComponent<Button>();
    auto& image = b.addComponent<Image>();
    image.sprite = "round";
    image.color = {0.2f, 0.5f, 0.9f, 1.0f};
    return image;
}

TEST_F(FrozenSceneTest, AChangeWhileFrozenIsDrawn) {
    Image& button = addButton(engine);
    const FrozenChange cases[] = {
        {"the truck moves", [](Engine&, RenderTestScene& s) { s.truck->transform().translate({1.5f, 0, 0}); }, true},
        {"the truck goes", [](Engine&, RenderTestScene& s) { s.truck->setActive(false); }, true},
        {"the ground is recoloured",
         [](Engine&, RenderTestScene& s) { s.ground->getComponent<MeshRenderer>()->colour = {0.8f, 0.1f, 0.8f, 1.0f}; },
         true},
        {"the camera moves", [](Engine&, RenderTestScene& s) { s.camera->transform().translate({2.0f, 0, 0}); }, true},
        {"the sky changes",
         [](Engine& e, RenderTestScene&) {
             e.find("Lighting")->getComponent<SceneLighting>()->skyColour = {0.9f, 0.3f, 0.2f, 1.0f};
         },
         true},
        {"a health bar appears",
         [](Engine& e, RenderTestScene&) {
             GameObject& bar = e.createObject("Bar");
             bar.transform().setLocalPosition({0.0f, 3.5f, 0.0f});
             bar.addComponent<HealthBar>().width = 3.0f;
         },
         true},
        {"the text under the panel changes",
         [](Engine&, RenderTestScene& s) { s.label->getComponent<Text>()->text = "KILLS 9/15"; }, true},
        {"the button is recoloured", [&button](Engine&, RenderTestScene&) { button.color = {0.9f, 0.2f, 0.2f, 1.0f}; },
         false},
        {"the button moves",
         [&button](Engine&, RenderTestScene&) { button.transform().setLocalPosition(button.transform().localPosition() + glm::vec3(0, 40.0f, 0)); },
         false},
    };
    for (const FrozenChange& c : cases) {
        SCOPED_TRACE(c.name);
        frozenFrame();
        const RgbaImage before = frozenFrame();
        ASSERT_TRUE(renderer->lastSceneCopied());
        c.change(engine, scene);
        const RgbaImage after = frozenFrame();
        EXPECT_EQ(renderer->lastSceneCopied(), !c.sceneDrawnAgain);
        EXPECT_NE(before.pixels, after.pixels);
        EXPECT_EQ(after.pixels, fullDraw().pixels);
    }
}

}  // namespace
}  // namespace gh
