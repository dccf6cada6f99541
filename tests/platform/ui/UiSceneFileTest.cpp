/*
 * Writes a JSON scene into a temporary directory, loads it through SceneLoader and compares the
 * live objects with what the text said. The fixture creates the file before the test body and
 * deletes the directory after it. The test registers the component types, loads, reads fields
 * back, and ends with a press and release through the Ui service, so the bindings are run and not
 * just parsed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiTestScene.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/UiComponents.h"

using namespace gh;
using namespace gh::test;

namespace {

// A HUD as a scene file writes it: every UI component, a binding with an argument and one
// with an object argument.
const char* hudScene = R"json({ "objects": [
  { "name": "Calls", "components": [ { "type": "Recorder" } ] },
  { "name": "HUD", "components": [ { "type": "Canvas", "fields": { "sortOrder": 2 } } ],
    "children": [
      { "name": "Help", "components": [ { "type": "Image", "fields": { "raycastTarget": false } } ] },
      { "name": "Timer", "position": [0, -40, 0], "components": [
        { "type": "UiRect", "fields": { "anchorMin": [0.5, 1, 0], "anchorMax": [0.5, 1, 0], "pivot": [0.5, 1, 0],
                                        "size": [200, 60, 0] } },
        { "type": "Text", "fields": { "text": "00:00", "fontSize": 40, "color": [1, 0, 0, 1], "alignment": 5 } } ] },
      { "name": "Bar", "components": [
        { "type": "Image", "fields": { "sprite": "bar", "fillAmount": 1.5, "fillMethod": 2, "fillOrigin": 3 } } ] },
      { "name": "Level7", "components": [
        { "type": "UiRect", "fields": { "size": [100, 100, 0] } },
        { "type": "Image" },
        { "type": "Button", "fields": {
          "onClick": [ { "target": "Calls", "call": "Recorder.Count(7)" },
                       { "target": "Calls", "call": "Recorder.Close", "objectArg": "HUD/Help" } ] } } ] },
      { "name": "List", "components": [
        { "type": "ScrollView", "fields": { "horizontalNormalizedPosition": 0.25, "content": "HUD/List/Content" } } ],
        "children": [ { "name": "Content" } ] } ] } ] })json";

class UiSceneFile : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("gh_ui_scene_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
        // loadScene is given the root directory and the bare name "Hud", so the file has to sit at
        // scenes/Hud.json under that root.
        std::filesystem::create_directories(dir_ / "scenes");
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the test reads the file.
        std::ofstream(dir_ / "scenes" / "Hud.json") << hudScene;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(UiSceneFile, SetsEveryUiFieldAndBinding) {
    UiScene s;
    // The scene names its components by type string, so the types are registered before the load.
    // Recorder belongs to the tests and is added separately.
    registerUiComponents(s.engine.registry());
    s.engine.registry().add<Recorder>();
    SceneLoader loader(dir_.string());
    std::string error;
    s.engine.beginBatch();
    ASSERT_TRUE(loader.loadScene(s.engine, "Hud", error)) << error;
    s.engine.endBatch();

    GameObject* timer = s.engine.find("HUD/Timer");
    ASSERT_TRUE(timer);
    const Text& text = *timer->getComponent<Text>();
    EXPECT_EQ(text.text, "00:00");
    EXPECT_EQ(text.fontSize, 40);
    EXPECT_EQ(text.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(text.alignment, TextAlignment::MiddleRight);
    auto rect = s.ui->screenRect(*timer);
    ASSERT_TRUE(rect);
    // The anchor and pivot are both top centre. On a 1280x720 screen with y up, the top edge is
    // 720 - 40 = 680 and the bottom 680 - 60 = 620; x is 640 plus and minus 100.
    EXPECT_EQ(rect->min, glm::vec2(540, 620));
    EXPECT_EQ(rect->max, glm::vec2(740, 680));

    const Image& bar = *s.engine.find("HUD/Bar")->getComponent<Image>();
    EXPECT_EQ(bar.sprite, "bar");
    // The file says 1.5; the field limits it to 1.
    EXPECT_EQ(float(bar.fillAmount), 1.0f);
    EXPECT_EQ(bar.fillMethod, FillMethod::Radial);
    EXPECT_EQ(bar.fillOrigin, 3);

    const ScrollView& list = *s.engine.find("HUD/List")->getComponent<ScrollView>();
    EXPECT_EQ(float(list.horizontalNormalizedPosition), 0.25f);
    // The scene names this child by path before the child itself appears in the text, so the
    // reference has to resolve to an object made later.
    EXPECT_EQ(list.content.get(), s.engine.find("HUD/List/Content"));

    // The full-screen help image lets presses through to the level button under it.
    s.ui->press({640, 360});
    s.ui->release({640, 360});
    // This is the Recorder on the file's "Calls" object, not s.recorder, which UiScene makes for
    // itself.
    auto* rec = s.engine.find("Calls")->getComponent<Recorder>();
    // Bindings run in listed order. The 7 comes from the call text, the object from objectArg.
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Count 7", "Close Help"}));
}
