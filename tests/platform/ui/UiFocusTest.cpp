// Keys and pads on panels: the focus starts on the panel's default button, moves by direction,
// follows the top-most panel, and a press clicks what it is on.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "platform/ui/UiPanel.h"

using namespace gh;
using namespace gh::test;

namespace {

// A pause-like panel over a HUD: Resume, Replay, Home in a column, Help to the right of Replay.
struct PanelScene : UiScene {
    GameObject* hud = nullptr;
    GameObject* panel = nullptr;
    UiPanel* marker = nullptr;

    PanelScene() {
        GameObject& c = canvas("Canvas");
        hud = &element("Hud", c, {0, 0}, {1280, 720});
        button("PauseButton", *hud, {500, 300}, {70, 70});
        panel = &element("Panel", c, {0, 0}, {1280, 720});
        panel->addComponent<Image>();
        button("Resume", *panel, {0, 90}, {260, 70});
        Button& replay = button("Replay", *panel, {0, 0}, {260, 70});
        button("Home", *panel, {0, -90}, {260, 70});
        button("Help", *panel, {300, 20}, {120, 70});
        marker = &panel->addComponent<UiPanel>();
        marker->defaultButton = Ref<GameObject>(replay.gameObject());
    }

    std::string focused() {
        const Button* b = ui->focusedButton();
        return b ? b->gameObject().name : "none";
    }
};

TEST(UiFocus, MovesByDirectionFromTheDefaultButton) {
    using C = UiCommand;
    struct Case {
        std::vector<UiCommand> moves;
        const char* want;
    };
    const Case cases[] = {
        {{}, "Replay"},
        {{C::Up}, "Resume"},
        {{C::Down}, "Home"},
        {{C::Up, C::Up}, "Resume"},          // the edge keeps it
        {{C::Down, C::Down, C::Up}, "Replay"},
        {{C::Right}, "Help"},                // off to the side but the only one that way
        {{C::Right, C::Left}, "Replay"},     // back to the column's nearest, not Resume
        {{C::Left}, "Replay"},
        {{C::Down, C::Right}, "Help"},
    };
    for (const Case& c : cases) {
        PanelScene s;
        s.frame();
        for (UiCommand m : c.moves) s.input->queueUiCommand(m);
        s.frame();
        EXPECT_EQ(s.focused(), c.want) << "after " << c.moves.size() << " moves";
    }
}

TEST(UiFocus, APressClicksTheFocusedButtonOnly) {
    PanelScene s;
    s.input->queueUiCommand(UiCommand::Down);
    s.input->queueUiCommand(UiCommand::Submit);
    s.frame();
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"Home press", "Home release", "Home click"}));
}

TEST(UiFocus, FollowsTheTopMostPanelAndItsUsableButtons) {
    struct Case {
        const char* what;
        std::function<void(PanelScene&)> change;
        const char* want;
    };
    const Case cases[] = {
        {"no panel up: nothing has the focus, the HUD's buttons neither",
         [](PanelScene& s) { s.panel->setActive(false); }, "none"},
        {"a disabled marker is no panel", [](PanelScene& s) { s.marker->setEnabled(false); }, "none"},
        {"a default that cannot be used gives way to the first usable button",
         [](PanelScene& s) { s.marker->defaultButton->getComponent<Button>()->interactable = false; }, "Resume"},
        {"no default: the first button", [](PanelScene& s) { s.marker->defaultButton.reset(); }, "Resume"},
        {"a panel opened on top takes the focus to its own default",
         [](PanelScene& s) {
             s.frame();
             GameObject& top = s.element("Confirm", s.panel->transform().parent()->gameObject(), {0, 0}, {400, 300});
             Button& yes = s.button("Yes", top, {-80, 0}, {120, 60});
             s.button("No", top, {80, 0}, {120, 60});
             top.addComponent<UiPanel>().defaultButton = Ref<GameObject>(yes.gameObject());
         },
         "Yes"},
        {"a panel closed for a frame and opened again starts on its default button",
         [](PanelScene& s) {
             s.input->queueUiCommand(UiCommand::Up);
             s.frame();
             s.panel->setActive(false);
             s.frame();
             s.panel->setActive(true);
         },
         "Replay"},
        {"a focused button that goes away hands the focus back to the default",
         [](PanelScene& s) {
             s.input->queueUiCommand(UiCommand::Up);
             s.frame();
             s.panel->transform().find("Resume")->gameObject().setActive(false);
         },
         "Replay"},
    };
    for (const Case& c : cases) {
        PanelScene s;
        c.change(s);
        s.frame();
        EXPECT_EQ(s.focused(), c.want) << c.what;
        // A press with no focus does nothing; with one it clicks that button.
        s.input->queueUiCommand(UiCommand::Submit);
        s.frame();
        const std::string want = c.want;
        if (want == "none") EXPECT_TRUE(s.recorder->calls.empty()) << c.what;
        else EXPECT_EQ(s.recorder->calls.back(), want + " click") << c.what;
    }
}

// A page may put the focus on one of its own live buttons; a greyed-out button or one outside
// the panel on top is refused and the focus stays where it was.
TEST(UiFocus, IsPutOnlyOnAUsableButtonOfThePanelOnTop) {
    struct Case {
        const char* button;
        bool live;
        const char* want;
    };
    for (const Case& c : {Case{"Help", true, "Help"}, Case{"Help", false, "Replay"}, Case{"PauseButton", true, "Replay"}}) {
        SCOPED_TRACE(c.button);
        PanelScene s;
        s.frame();
        Button* b = s.engine.find(c.button)->getComponent<Button>();
        b->interactable = c.live;
        s.ui->setFocus(*b);
        s.frame();
        EXPECT_EQ(s.focused(), c.want);
    }
}

TEST(UiFocus, ClosingTheTopPanelReturnsToTheOneBelow) {
    PanelScene s;
    GameObject& top = s.element("Confirm", s.panel->transform().parent()->gameObject(), {0, 0}, {400, 300});
    s.button("Yes", top, {0, 0}, {120, 60});
    top.addComponent<UiPanel>();
    s.frame();
    EXPECT_EQ(s.focused(), "Yes");
    top.setActive(false);
    s.frame();
    EXPECT_EQ(s.focused(), "Replay");
}

}  // namespace

// Buttons in a scroll view that lie outside it can take the focus, and the view scrolls just
// far enough to show the focused one whole, both ways.
TEST(UiFocus, AButtonScrolledOutOfSightScrollsIntoView) {
    UiScene s;
    GameObject& canvas = s.canvas("Canvas");
    GameObject& page = s.element("Page", canvas, {0, 0}, {1280, 720});
    GameObject& view = s.element("View", page, {0, 0}, {400, 200});
    view.addComponent<Image>();
    ScrollView& scroll = view.addComponent<ScrollView>();
    scroll.vertical = false;
    GameObject& content = s.element("Content", view, {0, 0}, {1400, 200});
    UiRect* r = content.getComponent<UiRect>();
    r->anchorMin = r->anchorMax = r->pivot = {0.0f, 0.5f, 0.0f};
    scroll.content = Ref<GameObject>(content);
    std::vector<Button*> items;
    for (int i = 0; i < 7; ++i) {
        Button& b = s.button("Item" + std::to_string(i + 1), content, {100.0f + 200.0f * i, 0}, {150, 150});
        UiRect* br = b.getComponent<UiRect>();
        br->anchorMin = br->anchorMax = {0.0f, 0.5f, 0.0f};
        items.push_back(&b);
    }
    page.addComponent<UiPanel>().defaultButton = Ref<GameObject>(items[0]->gameObject());
    s.frame();
    ASSERT_EQ(s.ui->focusedButton(), items[0]);
    auto press = [&](UiCommand c, int times) {
        for (int i = 0; i < times; ++i) {
            s.input->queueUiCommand(c);
            s.frame();
        }
    };
    press(UiCommand::Right, 6);
    EXPECT_EQ(s.ui->focusedButton(), items[6]);
    const std::optional<ScreenRect> window = s.ui->screenRect(view);
    const std::optional<ScreenRect> last = s.ui->screenRect(items[6]->gameObject());
    ASSERT_TRUE(window && last);
    EXPECT_NEAR(last->max.x, window->max.x, 0.01f);
    EXPECT_GT(scroll.horizontalNormalizedPosition, 0.9f);
    // On screen now: a real press at its centre reaches it.
    EXPECT_EQ(s.ui->hitTest(last->center()), items[6]);
    press(UiCommand::Left, 6);
    EXPECT_EQ(s.ui->focusedButton(), items[0]);
    EXPECT_NEAR(s.ui->screenRect(items[0]->gameObject())->min.x, window->min.x, 0.01f);
}

// A button straight ahead wins over a nearer one far off the line of the move, as the next
// truck's arrow at the side of a garage beats the tabs high above its select button.
TEST(UiFocus, AButtonWithinTheMovesWayBeatsANearerOneHighAboveIt) {
    UiScene s;
    GameObject& c = s.canvas("Canvas");
    GameObject& page = s.element("Page", c, {0, 0}, {1280, 720});
    Button& select = s.button("Select", page, {0, -270}, {340, 100});
    s.button("Tab", page, {130, 190}, {250, 64});
    s.button("Next", page, {520, 0}, {110, 110});
    page.addComponent<UiPanel>().defaultButton = Ref<GameObject>(select.gameObject());
    s.frame();
    s.input->queueUiCommand(UiCommand::Right);
    s.frame();
    EXPECT_EQ(s.ui->focusedButton()->gameObject().name, "Next");
    // With nothing within 45 degrees, the wider look still finds one.
    s.engine.find("Next")->setActive(false);
    s.frame();
    ASSERT_EQ(s.ui->focusedButton(), &select);
    s.input->queueUiCommand(UiCommand::Right);
    s.frame();
    EXPECT_EQ(s.ui->focusedButton()->gameObject().name, "Tab");
}
