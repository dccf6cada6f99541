/*
 * Checks where UI elements land on screen and in which order they are drawn. A test builds a
 * canvas and elements in a UiScene, sets anchors, pivot and size on a UiRect and the position on
 * the transform, then asks ui->screenRect for pixels. That result is empty for an object that is
 * not shown. Screen y grows upwards from the bottom-left corner, and canvas units are multiplied
 * by a scale worked out from a 1280x720 reference.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace gh;
using namespace gh::test;

namespace {

struct LayoutCase {
    const char* what;
    glm::vec2 screen;
    float match;
    // Anchors and pivot are fractions of the parent and of the element. Size and position are in
    // canvas units, and the position offsets the pivot from the anchor.
    glm::vec2 anchorMin, anchorMax, pivot, size, position;
    glm::vec2 expectMin, expectMax;
};

const LayoutCase layoutCases[] = {
    {"centred at the reference size", {1280, 720}, 1, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0},
     {540, 310}, {740, 410}},
    {"centred on a larger 16:9 screen scales up", {1920, 1080}, 1, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100},
     {0, 0}, {810, 465}, {1110, 615}},
    {"a wide screen matched by height keeps the height", {2340, 1080}, 1, {.5f, .5f}, {.5f, .5f}, {.5f, .5f},
     {200, 100}, {0, 0}, {1020, 465}, {1320, 615}},
    {"a wide screen matched by width keeps the width share", {2560, 1080}, 0, {.5f, .5f}, {.5f, .5f}, {.5f, .5f},
     {200, 100}, {0, 0}, {1080, 440}, {1480, 640}},
    {"a narrow screen scales by width whatever the match", {560, 720}, 1, {.5f, .5f}, {.5f, .5f}, {.5f, .5f},
     {1280, 100}, {0, 0}, {0, 338.125f}, {560, 381.875f}},
    {"a narrow screen keeps a top-right element in its corner", {560, 720}, 1, {1, 1}, {1, 1}, {1, 1},
     {160, 80}, {-20, -20}, {481.25f, 676.25f}, {551.25f, 711.25f}},
    {"stretch with a margin fills the wide screen", {2340, 1080}, 1, {0, 0}, {1, 1}, {.5f, .5f}, {-20, -20}, {0, 0},
     {15, 15}, {2325, 1065}},
    {"bottom-right corner stays in the corner", {2340, 1080}, 1, {1, 0}, {1, 0}, {1, 0}, {100, 50}, {-20, 20},
     {2160, 30}, {2310, 105}},
    {"a top bar stretched across", {1920, 1080}, 1, {0, 1}, {1, 1}, {.5f, 1}, {0, 80}, {0, 0}, {0, 960},
     {1920, 1080}},
    {"the pivot moves the rectangle around the anchor", {1280, 720}, 1, {0, 0}, {0, 0}, {0, 1}, {100, 40},
     {10, 100}, {10, 60}, {110, 100}},
};

// GoogleTest finds this by argument type and prints the description instead of the raw bytes of
// the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << '"' << c.what << '"'; }

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesTheElementOnScreen) {
    const LayoutCase& c = GetParam();
    UiScene s;
    s.ui->setScreenSize(c.screen);
    GameObject& canvas = s.canvas("Canvas");
    canvas.getComponent<Canvas>()->matchWidthOrHeight = c.match;
    GameObject& e = s.engine.createObject("E", &canvas.transform());
    UiRect& r = e.addComponent<UiRect>();
    r.anchorMin = {c.anchorMin, 0};
    r.anchorMax = {c.anchorMax, 0};
    r.pivot = {c.pivot, 0};
    r.size = {c.size, 0};
    // The position lives on the transform, not on the UiRect, so whatever moves a transform also
    // moves the element.
    e.transform().setLocalPosition({c.position, 0});

    auto rect = s.ui->screenRect(e);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->min.x, c.expectMin.x, 1e-3f);
    EXPECT_NEAR(rect->min.y, c.expectMin.y, 1e-3f);
    EXPECT_NEAR(rect->max.x, c.expectMax.x, 1e-3f);
    EXPECT_NEAR(rect->max.y, c.expectMax.y, 1e-3f);
}

// Test names may hold just letters, digits and underscores, so the index is used and not the
// description.
INSTANTIATE_TEST_SUITE_P(Cases, Layout, testing::ValuesIn(layoutCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

void expectRect(const std::optional<ScreenRect>& r, glm::vec2 min, glm::vec2 max) {
    // A failed ASSERT leaves this helper alone; the calling test goes on with its next check.
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->min.x, min.x, 1e-3f);
    EXPECT_NEAR(r->min.y, min.y, 1e-3f);
    EXPECT_NEAR(r->max.x, max.x, 1e-3f);
    EXPECT_NEAR(r->max.y, max.y, 1e-3f);
}

}  // namespace

TEST(UiLayout, ChildrenFollowTheirParentsRectangleAndScale) {
    UiScene s;
    s.ui->setScreenSize({1920, 1080});  // scale 1.5
    GameObject& canvas = s.canvas("Canvas");
    // A 400x200 panel in the top-left corner, 20 units in.
    GameObject& panel = s.engine.createObject("Panel", &canvas.transform());
    UiRect& pr = panel.addComponent<UiRect>();
    pr.anchorMin = pr.anchorMax = {0, 1, 0};
    pr.pivot = {0, 1, 0};
    pr.size = {400, 200, 0};
    panel.transform().setLocalPosition({20, -20, 0});
    // A child without a UiRect fills the panel; a right-half child stretches over it.
    GameObject& fill = s.engine.createObject("Fill", &panel.transform());
    GameObject& half = s.engine.createObject("Half", &panel.transform());
    UiRect& hr = half.addComponent<UiRect>();
    hr.anchorMin = {0.5f, 0, 0};
    hr.anchorMax = {1, 1, 0};
    // Zero size with stretched anchors means exactly the anchor span, here the right half of the
    // panel.
    hr.size = {0, 0, 0};

    // 20 units in is 30 px, and 400x200 units are 600x300 px, so the panel runs from x = 30 to 630
    // and down from 1080 - 30 = 1050 to 750.
    expectRect(s.ui->screenRect(panel), {30, 750}, {630, 1050});
    expectRect(s.ui->screenRect(fill), {30, 750}, {630, 1050});
    expectRect(s.ui->screenRect(half), {330, 750}, {630, 1050});

    // Halving the panel's scale shrinks it and its children about its pivot, the top-left.
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    // The corner at (30, 1050) stays fixed while the panel becomes 300x150 px.
    expectRect(s.ui->screenRect(panel), {30, 900}, {330, 1050});
    expectRect(s.ui->screenRect(half), {180, 900}, {330, 1050});

    // A move of the transform (what tweens do) moves the element and its children.
    panel.transform().translate({100, 0, 0});
    // The 100 units become 150 px: the canvas scale applies to the move, the panel's own 0.5 does
    // not.
    expectRect(s.ui->screenRect(half), {330, 900}, {480, 1050});
}

TEST(UiLayout, OnlyActiveObjectsOnActiveCanvasesHaveARectangle) {
    UiScene s;
    GameObject& canvas = s.canvas("Canvas");
    GameObject& shown = s.element("Shown", canvas, {0, 0}, {10, 10});
    GameObject& hidden = s.element("Hidden", canvas, {0, 0}, {10, 10});
    hidden.setActive(false);
    // It has a UiRect but no canvas above it, so there is nothing to place it against.
    GameObject& loose = s.engine.createObject("Loose");
    loose.addComponent<UiRect>();

    EXPECT_TRUE(s.ui->screenRect(shown));
    EXPECT_FALSE(s.ui->screenRect(hidden));
    EXPECT_FALSE(s.ui->screenRect(loose));
    canvas.setActive(false);
    EXPECT_FALSE(s.ui->screenRect(shown));
    canvas.setActive(true);
    EXPECT_TRUE(s.ui->screenRect(shown));
}

TEST(UiLayout, DrawOrderIsSortOrderThenHierarchy) {
    UiScene s;
    // Created before the lower canvas, so creation order alone would give the wrong result.
    GameObject& top = s.canvas("Top", 5);
    GameObject& low = s.canvas("Low", 0);
    GameObject& a = s.element("A", low, {0, 0}, {10, 10});
    s.element("A1", a, {0, 0}, {10, 10});
    s.element("B", low, {0, 0}, {10, 10});
    s.element("T", top, {0, 0}, {10, 10});
    // A canvas nested in another is drawn in its own turn, by its own sort order.
    GameObject& nested = s.canvas("Nested", 1);
    // Its sort order 1 puts it between 0 and 5, although its parent is the canvas at 5.
    nested.transform().setParent(&top.transform());
    s.element("N", nested, {0, 0}, {10, 10});

    std::vector<std::string> order;
    for (const UiElement& e : s.ui->elements()) order.push_back(e.object->name);
    // Within a canvas the walk goes depth first: the canvas itself, then A with its child A1, then
    // the sibling B.
    EXPECT_EQ(order, (std::vector<std::string>{"Low", "A", "A1", "B", "Nested", "N", "Top", "T"}));
}
