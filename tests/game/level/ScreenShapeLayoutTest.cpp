// The level's HUD, briefing and pause panel laid out on narrow, reference and very wide windows:
// nothing a player can press overlaps another thing they can press, or a HUD piece, and all of
// it stays on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiPanel.h"

namespace gh {
namespace {

struct Shape {
    const char* name;
    glm::vec2 size;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

const Shape Shapes[] = {{"560x720", {560, 720}}, {"1280x720", {1280, 720}}, {"2560x1080", {2560, 1080}}};

bool within(const GameObject& obj, const GameObject& ancestor) {
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    const ScreenRect i = a.intersect(b);
    return i.size().x > 0.5f && i.size().y > 0.5f;
}

class ScreenShapeLayout : public ::testing::TestWithParam<Shape> {
protected:
    void TearDown() override { std::filesystem::remove_all(options.dataDir); }
    void SetUp() override {
        options.headless = true;
        options.assetsDir = GH_ASSETS_DIR;
        // Each window shape runs in a process of its own, at the same time, and other checkouts run
        // them too: a folder each.
        options.dataDir = ::testing::TempDir() + "screen_shape_layout_" + GetParam().name + "_" + std::to_string(::getpid());
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        ASSERT_TRUE(installServices(engine, options));
        engine.log().toStderr(false);
        loader = std::make_unique<SceneLoader>(options.assetsDir);
        std::string error;
        ASSERT_TRUE(loader->attach(engine, error)) << error;
        engine.prefs().setInt("selectedLevel", 3);
        engine.prefs().setInt("SelectedCar", 1);
        ASSERT_TRUE(engine.loadSceneNow("Theme1"));
        ui = engine.findService<Ui>();
        ui->setScreenSize(GetParam().size);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frameSeconds(1.0 / 60.0);
    }
    Button* button(const char* path) {
        Transform* t = engine.find("GameManager")->transform().find(path);
        return t ? t->gameObject().getComponent<Button>() : nullptr;
    }

    // The pieces a player can press now (the top-most panel's buttons when one is up, else every
    // usable button), and, without a panel, the HUD's pictures beside them.
    struct Piece {
        GameObject* object;
        ScreenRect rect;
        bool pressable;
    };
    std::vector<Piece> pieces() {
        const std::vector<UiElement>& all = ui->elements();
        const GameObject* panel = nullptr;
        for (const UiElement& e : all)
            if (UiPanel* p = e.object->getComponent<UiPanel>(); p && p->enabled()) panel = e.object;
        std::vector<Piece> out;
        const glm::vec2 screen = ui->screenSize();
        for (const UiElement& e : all) {
            if (panel && !within(*e.object, *panel)) continue;
            if (e.button && e.button->usable()) out.push_back({e.object, e.rect, true});
            // Full-screen backdrops and panel windows hold the rest; they are not pieces.
            const glm::vec2 s = e.rect.size();
            const bool backdrop = s.x * s.y > 0.2f * screen.x * screen.y;
            if (!panel && !e.button && e.image && e.image->color.a > 0.0f && !backdrop)
                out.push_back({e.object, e.rect, false});
        }
        return out;
    }

    void expectClearLayout(const char* state) {
        const std::vector<Piece> list = pieces();
        int pressable = 0;
        const ScreenRect screen{{0.0f, 0.0f}, ui->screenSize()};
        for (size_t i = 0; i < list.size(); ++i) {
            const Piece& a = list[i];
            if (!a.pressable) continue;
            ++pressable;
            EXPECT_TRUE(a.rect.min.x >= -0.5f && a.rect.min.y >= -0.5f && a.rect.max.x <= screen.max.x + 0.5f &&
                        a.rect.max.y <= screen.max.y + 0.5f)
                << state << ": " << a.object->name << " runs off the screen";
            for (size_t j = 0; j < list.size(); ++j) {
                const Piece& b = list[j];
                if (j == i || (b.pressable && j < i)) continue;
                if (within(*a.object, *b.object) || within(*b.object, *a.object)) continue;
                EXPECT_FALSE(overlap(a.rect, b.rect)) << state << ": " << a.object->name << " overlaps " << b.object->name;
            }
        }
        EXPECT_GT(pressable, 0) << state << ": nothing to press";
    }

    Engine engine;
    AppOptions options;
    std::unique_ptr<SceneLoader> loader;
    Ui* ui = nullptr;
};

TEST_P(ScreenShapeLayout, NothingPressableOverlaps) {
    expectClearLayout("briefing");
    Button* play = button("TargetPanel/CloseButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(ui->click(*play));
    frames(6 * 60);  // the opening orbit ends and the HUD shows
    ASSERT_NE(button("ingameHud/PauseButton"), nullptr);
    ASSERT_TRUE(button("ingameHud/PauseButton")->usable());
    expectClearLayout("HUD");
    ASSERT_TRUE(ui->click(*button("ingameHud/PauseButton")));
    frames(1);
    ASSERT_TRUE(button("PausePanel/ResumeButton")->usable());
    expectClearLayout("pause panel");
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapeLayout, ::testing::ValuesIn(Shapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string n = info.param.name;
                             return "W" + n.replace(n.find('x'), 1, "by");
                         });

}  // namespace
}  // namespace gh
