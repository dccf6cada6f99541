/*
 * Checks how pointer input finds a button and turns into press, release and click calls, and how
 * it scrolls a ScrollView. Tests either call press, move and release on the ui directly, which
 * acts at once, or queue events on the input, which are routed at the next frame(). The scene's
 * recorder logs the calls as "name event" strings, so their order is checked too. The ui remembers
 * what each pointer holds between press and release. The screen is 1280x720, so a canvas offset of
 * -200 is x = 440.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"

using namespace gh;
using namespace gh::test;

namespace {

const glm::vec2 Centre{640, 360};

// Two overlapping buttons, "Under" then "Over"; each case changes the scene, then a click at
// the centre should reach the named button (or none).
struct HitCase {
    const char* what;
    // Runs after both buttons exist and before the click, so a case states just what differs from
    // the plain overlap.
    std::function<void(UiScene&, GameObject& canvas, Button& under, Button& over)> change;
    const char* expect;  // "" for none
};

// Two kinds of empty result are mixed here: a press that finds nothing, and one that is stopped by
// something which does not react. Images take presses by default, even with no button behind them.
const HitCase hitCases[] = {
    {"the later sibling is on top", [](UiScene&, GameObject&, Button&, Button&) {}, "Over"},
    {"an inactive button is skipped",
     [](UiScene&, GameObject&, Button&, Button& over) { over.gameObject().setActive(false); }, "Under"},
    {"a disabled button component is no button, but its image still covers",
     [](UiScene&, GameObject&, Button&, Button& over) { over.setEnabled(false); }, ""},
    {"a non-interactable button takes the press and does nothing",
     [](UiScene&, GameObject&, Button&, Button& over) { over.interactable = false; }, ""},
    {"a higher canvas sort order wins over hierarchy",
     [](UiScene& s, GameObject&, Button& under, Button&) {
         GameObject& front = s.canvas("Front", 3);
         under.gameObject().transform().setParent(&front.transform(), false);
     },
     "Under"},
    {"a panel backdrop in front swallows the press",
     [](UiScene& s, GameObject& canvas, Button&, Button&) {
         s.element("Backdrop", canvas, {0, 0}, {1280, 720}).addComponent<Image>();
     },
     ""},
    {"an image that is not a raycast target lets the press through",
     [](UiScene& s, GameObject& canvas, Button&, Button&) {
         s.element("Glow", canvas, {0, 0}, {1280, 720}).addComponent<Image>().raycastTarget = false;
     },
     "Over"},
    {"a label inside a button passes the press to it",
     [](UiScene& s, GameObject&, Button& under, Button& over) {
         // With the upper button gone, the label is the top-most thing at the centre, and the
         // press has to climb from it to its parent.
         over.gameObject().setActive(false);
         GameObject& label = s.element("Label", under.gameObject(), {0, 0}, {50, 20});
         label.addComponent<Image>();
         label.addComponent<Text>().text = "Go";
     },
     "Under"},
    {"a press outside every button reaches none",
     [](UiScene&, GameObject&, Button& under, Button& over) {
         for (Button* b : {&under, &over}) {
             Transform& t = b->gameObject().transform();
             // Moves both centres to x = 1140. The wider button then starts at 1040, well clear of
             // the press at 640.
             t.setLocalPosition({500, t.localPosition().y, t.localPosition().z});
         }
     },
     ""},
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << '"' << c.what << '"'; }

class HitTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitTest, ReachesTheTopMostUsableButton) {
    const HitCase& c = GetParam();
    UiScene s;
    GameObject& canvas = s.canvas("Canvas");
    Button& under = s.button("Under", canvas, {0, 0}, {200, 100});
    Button& over = s.button("Over", canvas, {0, 0}, {100, 50});
    c.change(s, canvas, under, over);

    // The query and the real press are checked separately, so they cannot disagree about which
    // button is on top.
    Button* hit = s.ui->hitTest(Centre);
    // A null hit is read as an empty name, the same mark the table uses for none.
    EXPECT_EQ(hit ? hit->gameObject().name : std::string(), c.expect) << c.what;
    s.ui->press(Centre);
    s.ui->release(Centre);
    const std::string name = c.expect;
    std::vector<std::string> expected;
    // When no button is expected the list stays empty, so a stray press or release fails the case
    // as well as a click.
    if (!name.empty()) expected = {name + " press", name + " release", name + " click"};
    EXPECT_EQ(s.recorder->calls, expected) << c.what;
}

// The descriptions contain spaces and commas, which test names do not allow, so the index names
// the case.
INSTANTIATE_TEST_SUITE_P(Cases, HitTest, testing::ValuesIn(hitCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

TEST(UiPointer, ClickNeedsTheReleaseOverThePressedButton) {
    UiScene s;
    GameObject& canvas = s.canvas("Canvas");
    s.button("A", canvas, {-200, 0}, {100, 100});
    s.button("B", canvas, {200, 0}, {100, 100});
    const glm::vec2 onA{440, 360}, onB{840, 360};

    s.ui->press(onA);
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"A press"}));
    EXPECT_TRUE(s.ui->isHeld(*canvas.transform().find("A")->gameObject().getComponent<Button>()));
    // Released over another button: A lets go without a click, B sees nothing.
    s.ui->release(onB);
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"A press", "A release"}));
    EXPECT_EQ(s.ui->pressedButton(), nullptr);

    // Cleared so the second half is compared alone: the abandoned press on A must leave nothing
    // behind that disturbs a normal click on B.
    s.recorder->calls.clear();
    s.ui->press(onB);
    s.ui->release(onB);
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"B press", "B release", "B click"}));
}

TEST(UiPointer, PointerEventsOfAFrameAreRoutedAtTheInputStep) {
    UiScene s;
    GameObject& canvas = s.canvas("Canvas");
    s.button("A", canvas, {0, 0}, {100, 100});
    s.frame();
    // A tap within one frame: down and up before the same input step.
    s.input->queuePointer({PointerPhase::Down, Centre, 0});
    s.input->queuePointer({PointerPhase::Up, Centre, 0});
    // Queuing alone calls nothing; the events wait for the frame.
    EXPECT_TRUE(s.recorder->calls.empty());
    s.frame();
    // Both events are handled in the order they were queued, so a tap shorter than a frame still
    // gives a full click.
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"A press", "A release", "A click"}));
}

TEST(UiPointer, AHeldButtonThatIsHiddenLetsGoWithoutAClick) {
    UiScene s;
    GameObject& canvas = s.canvas("Canvas");
    Button& a = s.button("A", canvas, {0, 0}, {100, 100});
    s.frame();
    s.input->queuePointer({PointerPhase::Down, Centre, 0});
    s.frame();
    a.gameObject().setActive(false);
    // No pointer event is queued for this frame, so the release must come from noticing that the
    // held button is gone.
    s.frame();
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"A press", "A release"}));
    EXPECT_EQ(s.ui->pressedButton(), nullptr);
    s.input->queuePointer({PointerPhase::Up, Centre, 0});
    // The button is back under the finger when it lifts, but the hold has already ended, so the
    // count below stays at 2.
    a.gameObject().setActive(true);
    s.frame();
    EXPECT_EQ(s.recorder->calls.size(), 2u);
}

TEST(UiPointer, TwoFingersHoldTwoButtons) {
    UiScene s;
    GameObject& canvas = s.canvas("Canvas");
    Button& a = s.button("A", canvas, {-200, 0}, {100, 100});
    Button& b = s.button("B", canvas, {200, 0}, {100, 100});
    // The second argument is the pointer's id. Holds are kept per id, so the second press does not
    // replace the first.
    s.ui->press({440, 360}, 0);
    s.ui->press({840, 360}, 1);
    EXPECT_TRUE(s.ui->isHeld(a));
    EXPECT_TRUE(s.ui->isHeld(b));
    // Lifting pointer 0 frees A and leaves the hold of pointer 1 on B.
    s.ui->release({440, 360}, 0);
    EXPECT_FALSE(s.ui->isHeld(a));
    EXPECT_TRUE(s.ui->isHeld(b));
}

TEST(UiPointer, ScriptClickRunsEveryBindingOnlyOnAUsableButton) {
    UiScene s;
    GameObject& canvas = s.canvas("Canvas");
    Button& a = s.button("A", canvas, {0, 0}, {100, 100});
    // No pointer is involved, yet the button gets the same three calls as from a real tap, and the
    // result tells whether it was usable.
    EXPECT_TRUE(s.ui->click(a));
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"A press", "A release", "A click"}));
    s.recorder->calls.clear();
    a.interactable = false;
    EXPECT_FALSE(s.ui->click(a));
    // Made usable again first, so the next refusal can come just from the object being inactive.
    a.interactable = true;
    a.gameObject().setActive(false);
    EXPECT_FALSE(s.ui->click(a));
    EXPECT_TRUE(s.recorder->calls.empty());
}

namespace {

// A 400-wide view over 1400-wide content holding a button at each end.
struct ScrollScene : UiScene {
    ScrollView* view = nullptr;
    GameObject* content = nullptr;
    ScrollScene() {
        GameObject& canvas = this->canvas("Canvas");
        GameObject& v = element("View", canvas, {0, 0}, {400, 100});
        view = &v.addComponent<ScrollView>();
        content = &element("Content", v, {0, 0}, {1400, 100});
        // The view moves what this points to; being its child is not relied on here.
        view->content = Ref<GameObject>(content);
        // The content reaches from -700 to 700 about its centre, so a 100-wide button at -650 sits
        // flush with the left end, and the one at 650 flush with the right.
        button("First", *content, {-650, 0}, {100, 100});
        button("Last", *content, {650, 0}, {100, 100});
    }
};

}  // namespace

TEST(UiScroll, PositionPlacesTheContentAndClipsPresses) {
    ScrollScene s;
    // At 0 the content's left edge meets the view's (view spans 440..840).
    EXPECT_NEAR(s.ui->screenRect(*s.content)->min.x, 440, 1e-3f);
    // At position 0 the first button covers x from 440 to 540, and at position 1 the last covers
    // 740 to 840, so each point is on a button at one end of the range.
    const glm::vec2 leftEnd{480, 360}, rightEnd{800, 360};
    ASSERT_NE(s.ui->hitTest(leftEnd), nullptr);
    EXPECT_EQ(s.ui->hitTest(leftEnd)->gameObject().name, "First");
    EXPECT_EQ(s.ui->hitTest(rightEnd), nullptr);
    // The last button lies far right of the view: clipped, so a press there reaches nothing.
    EXPECT_EQ(s.ui->hitTest({1790, 360}), nullptr);

    s.view->setNormalizedPosition({1, 0});
    EXPECT_NEAR(s.ui->screenRect(*s.content)->max.x, 840, 1e-3f);
    ASSERT_NE(s.ui->hitTest(rightEnd), nullptr);
    EXPECT_EQ(s.ui->hitTest(rightEnd)->gameObject().name, "Last");

    // A value out of range is clamped when it is assigned, so 2 reads back as 1.
    s.view->horizontalNormalizedPosition = 2.0f;
    EXPECT_EQ(float(s.view->horizontalNormalizedPosition), 1.0f);
}

TEST(UiScroll, DraggingScrollsAndCancelsTheClick) {
    ScrollScene s;
    const glm::vec2 onFirst{480, 360};
    s.ui->press(onFirst);
    s.ui->move(onFirst + glm::vec2(-5, 0));  // within the threshold: still a press
    EXPECT_EQ(s.view->horizontalNormalizedPosition, 0.0f);
    // Movement is counted from the previous pointer position, not from the press: -5 to -505 is
    // 500 px, or 0.5. Counting the first 5 px as well would give 0.505 and fail.
    s.ui->move(onFirst + glm::vec2(-505, 0));  // the content travels 1000 px across its whole range
    EXPECT_NEAR(s.view->horizontalNormalizedPosition, 0.5f, 1e-4f);
    s.ui->release(onFirst + glm::vec2(-505, 0));
    // The button still gets its release, so it is not left looking held, but the drag has taken
    // the click away.
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"First press", "First release"}));
}

TEST(UiScroll, APressOnAnEmptyPartOfTheViewDragsTooButNotThroughAPanel) {
    ScrollScene s;
    const glm::vec2 gap{640, 360};  // between the two buttons: nothing takes the press
    ASSERT_EQ(s.ui->hitTest(gap), nullptr);
    s.ui->press(gap);
    s.ui->move(gap + glm::vec2(-100, 0));
    s.ui->release(gap + glm::vec2(-100, 0));
    // The drag is 100 px of the 1000 px travel, and it works although the press found no button.
    EXPECT_NEAR(s.view->horizontalNormalizedPosition, 0.1f, 1e-4f);

    // A panel over the view takes the press: the list behind it stays put.
    GameObject& canvas = *s.engine.find("Canvas");
    s.element("Panel", canvas, {0, 0}, {1280, 720}).addComponent<Image>();
    // The same drag as before: if it got through the panel, the position would go on to 0.2.
    s.ui->press(gap);
    s.ui->move(gap + glm::vec2(-100, 0));
    EXPECT_NEAR(s.view->horizontalNormalizedPosition, 0.1f, 1e-4f);
}

// A notch of the wheel over a scroll view moves it an eighth of the view's size: up and down on
// a list that runs up and down, sideways (towards the player going right) on one that only runs
// sideways. A view under a panel, or away from the pointer, stays put.
TEST(UiScroll, TheMouseWheelScrollsTheViewUnderThePointer) {
    struct Case {
        const char* what;
        bool tall;  // content taller than the view and as wide: a list running up and down
        // Where the pointer is, and the wheel's turn in notches: negative y is towards the player,
        // positive x is a tilt to the right.
        glm::vec2 at, notches;
        bool panelOver;
        glm::vec2 position;
    };
    const glm::vec2 over{640, 360}, away{640, 600};
    // An eighth of the 400 px width is 50 px, which is 0.05 of the 1000 px travel. Two notches the
    // other way give 0.5 - 0.1 = 0.4. The upright list moves 100 / 8 = 12.5 px over a travel of
    // 400 - 100 = 300. The point called away is at y = 600, while the view covers 310 to 410.
    const Case cases[] = {
        {"towards the player, sideways list", false, over, {0, -1}, false, {0.55f, 0.5f}},
        {"away from the player, sideways list", false, over, {0, 2}, false, {0.4f, 0.5f}},
        {"tilted right, sideways list", false, over, {1, 0}, false, {0.55f, 0.5f}},
        {"towards the player, upright list", true, over, {0, -1}, false, {0.5f, 0.5f - 12.5f / 300.0f}},
        {"tilted right, upright list that fits across", true, over, {1, 0}, false, {0.5f, 0.5f}},
        {"away from the view", false, away, {0, -1}, false, {0.5f, 0.5f}},
        {"under a panel", false, over, {0, -1}, true, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollScene s;
        // As wide as the view, so there is no sideways travel and a tilt has nothing to move.
        if (c.tall) s.content->getComponent<UiRect>()->size = {400, 400, 0};
        if (c.panelOver) s.element("Panel", *s.engine.find("Canvas"), {0, 0}, {1280, 720}).addComponent<Image>();
        // Starting in the middle leaves room both ways, so a turn in the wrong direction shows up
        // instead of being clamped at an end.
        s.view->setNormalizedPosition({0.5f, 0.5f});
        PointerEvent turn{PointerPhase::Scroll, c.at, 0};
        turn.scroll = c.notches;
        s.input->queuePointer(turn);
        // The wheel goes through the input queue like a press, so it takes effect at this frame.
        s.frame();
        EXPECT_NEAR(s.view->horizontalNormalizedPosition, c.position.x, 1e-4f);
        EXPECT_NEAR(s.view->verticalNormalizedPosition, c.position.y, 1e-4f);
        EXPECT_TRUE(s.recorder->calls.empty());  // a turn of the wheel presses nothing
    }
}
