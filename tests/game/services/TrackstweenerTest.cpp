/*
 * Checks the entry animation that starts when a panel is enabled: its elements jump to a start
 * place or to zero scale, wait, then travel back to where the scene put them. Panel builds an
 * inactive panel with one filled group, and a test enables it and steps frames. startFrames turns
 * the movement into frame numbers, which are compared with the expected stagger. Replays, frozen
 * game time and empty entries are covered too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ServiceScene.h"
#include "services/Trackstweener.h"

namespace {

using Group = std::vector<gh::Ref<gh::GameObject>> Trackstweener::*;

// A panel, inactive as scene data leave it, with three elements in one group; `empty` leaves
// that entry unset.
struct Panel {
    // The panel is inactive before the component is added, so a test can still set values and then
    // begin the entry itself with setActive(true). The element of an empty entry is created all
    // the same and kept in `elements`, which lets tests check that nothing moves it.
    explicit Panel(ServiceScene& s, Group group, int empty = -1) : s(s) {
        root = &s.engine.createObject("Panel");
        root->setActive(false);
        tweener = &root->addComponent<Trackstweener>();
        for (int i = 0; i < 3; ++i) {
            gh::GameObject& e = s.engine.createObject("Element" + std::to_string(i), &root->transform());
            e.transform().setLocalPosition({100.0f * float(i), 50.0f, 0.0f});
            e.transform().setLocalScale(glm::vec3(1.5f));
            elements.push_back(&e);
            (tweener->*group).push_back(i == empty ? gh::Ref<gh::GameObject>() : gh::Ref<gh::GameObject>(&e));
        }
    }
    // Must match the local position set in the constructor: element 2 belongs at (200, 50, 0).
    glm::vec3 home(int i) const { return {100.0f * float(i), 50.0f, 0.0f}; }

    ServiceScene& s;
    gh::GameObject* root = nullptr;
    Trackstweener* tweener = nullptr;
    std::vector<gh::GameObject*> elements;
};

// The tolerance also decides when an element counts as started: it must be at least 0.01 units
// away from its first reading.
bool near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 0.01f; }

// The frame in which each element first leaves where the enabling put it (-1: never moved).
std::vector<int> startFrames(ServiceScene& s, Panel& p, bool byScale) {
    // The reference is read at the call, so call this right after the enabling and before any
    // frame; otherwise the frame numbers are shifted. It also uses up 90 frames, which later steps
    // have to count in.
    std::vector<glm::vec3> at;
    for (gh::GameObject* e : p.elements)
        at.push_back(byScale ? e->transform().localScale() : e->transform().localPosition());
    std::vector<int> started(p.elements.size(), -1);
    for (int frame = 1; frame <= 90; ++frame) {
        s.frames(1);
        for (size_t i = 0; i < p.elements.size(); ++i) {
            const glm::vec3 now = byScale ? p.elements[i]->transform().localScale()
                                          : p.elements[i]->transform().localPosition();
            if (started[i] < 0 && !near(now, at[i])) started[i] = frame;
        }
    }
    return started;
}

}  // namespace

// Starts are counted in frames of 1/60 s: an element with delay d first moves in frame 6d + 1.
TEST(Trackstweener, EachGroupStartsFromItsSideWithItsStagger) {
    struct Case {
        const char* name;
        Group group;
        glm::vec3 offset;  // where an element starts, from its place
        int empty;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {"above", &Trackstweener::movefrom_obj, {0, 1500, 0}, -1, {1, 7, 13}},
        {"left", &Trackstweener::fromLeft_obj, {-3000, 0, 0}, -1, {7, 13, 19}},
        {"below", &Trackstweener::fromDown_obj, {0, -1500, 0}, -1, {7, 13, 19}},
        {"right", &Trackstweener::fromRight_obj, {2500, 0, 0}, -1, {7, 13, 19}},
        // An empty entry keeps its place: the third still waits 0.3 s.
        {"right, second empty", &Trackstweener::fromRight_obj, {2500, 0, 0}, 1, {7, -1, 19}},
        {"above, first empty", &Trackstweener::movefrom_obj, {0, 1500, 0}, 0, {-1, 7, 13}},
    };
    for (const Case& c : cases) {
        ServiceScene s;
        Panel p(s, c.group, c.empty);
        p.root->setActive(true);
        for (int i = 0; i < 3; ++i) {
            // The element behind an empty entry is in no group, so it stays at home while its
            // neighbours jump to their offsets.
            const glm::vec3 want = i == c.empty ? p.home(i) : p.home(i) + c.offset;
            EXPECT_TRUE(near(p.elements[size_t(i)]->transform().localPosition(), want)) << c.name << " element " << i;
        }
        EXPECT_EQ(startFrames(s, p, false), c.starts) << c.name;
        s.frames(30);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(near(p.elements[size_t(i)]->transform().localPosition(), p.home(i))) << c.name << " element " << i;
    }
}

TEST(Trackstweener, GrowingElementsAllStartTogetherAfterTheScaleDelay) {
    struct Case {
        float delay;
        int start;
    };
    // A delay of 0.2 s covers 12 frames, so the first change shows in frame 13; 0.5 s gives 31 and
    // no delay gives 1.
    for (const Case c : {Case{0.2f, 13}, Case{0.5f, 31}, Case{0.0f, 1}}) {
        ServiceScene s;
        Panel p(s, &Trackstweener::scalefrom_obj);
        p.tweener->scaleDelayvalue = c.delay;
        p.root->setActive(true);
        // No frame has run yet: the enabling itself has to shrink the elements, or they would show
        // at full size during the delay.
        for (gh::GameObject* e : p.elements) EXPECT_EQ(e->transform().localScale(), glm::vec3(0.0f));
        EXPECT_EQ(startFrames(s, p, true), std::vector<int>(3, c.start)) << "delay " << c.delay;
        s.frames(30);
        for (gh::GameObject* e : p.elements) EXPECT_TRUE(near(e->transform().localScale(), glm::vec3(1.5f)));
    }
}

// The panels that carry it freeze the game: the entry still plays.
TEST(Trackstweener, PlaysWhileGameTimeIsFrozen) {
    ServiceScene s;
    Panel p(s, &Trackstweener::fromLeft_obj);
    // At time scale zero a tween on game time would stand still, so only one driven by unscaled
    // time can bring the elements home.
    s.engine.time().setTimeScale(0.0f);
    p.root->setActive(true);
    EXPECT_FALSE(near(p.elements[0]->transform().localPosition(), p.home(0)));
    s.frames(67);  // the last element waits 0.3 s and flies for 0.8 s
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(near(p.elements[size_t(i)]->transform().localPosition(), p.home(i)));
}

TEST(Trackstweener, EveryEnablingReplaysTheEntryAndEndsWhereTheScenePlacedTheElements) {
    struct Case {
        const char* name;
        int framesBeforeClosing;
    };
    // Closed after the entry ended, and closed while the elements were still flying in.
    for (const Case c : {Case{"after", 90}, Case{"mid-flight", 15}}) {
        ServiceScene s;
        Panel p(s, &Trackstweener::fromDown_obj);
        p.root->setActive(true);
        // After 15 frames the elements are in different states: the first two left in frames 7 and
        // 13, while the third would leave in frame 19 and still waits.
        s.frames(c.framesBeforeClosing);
        p.root->setActive(false);
        s.frames(1);
        p.root->setActive(true);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(near(p.elements[size_t(i)]->transform().localPosition(), p.home(i) + glm::vec3(0, -1500, 0)))
                << c.name << " element " << i;
        // If the second enabling took the positions of the interrupted flight as home, the
        // elements would end short of their scene places here.
        s.frames(90);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(near(p.elements[size_t(i)]->transform().localPosition(), p.home(i))) << c.name << " element " << i;
    }
}

TEST(Trackstweener, EachElementFromBelowWritesItsPlaceAndAnEmptyEntryThereIsReported) {
    ServiceScene s;
    Panel p(s, &Trackstweener::fromDown_obj, 1);
    p.root->setActive(true);
    // The line holds the home position: y is 50, not the -1450 of the start place below.
    EXPECT_TRUE(s.logged("Element0 :a: (0, 50, 0)"));
    EXPECT_TRUE(s.logged("Element2 :a: (200, 50, 0)"));
    EXPECT_TRUE(s.logged("Trackstweener on Panel: fromDown_obj entry 1 is empty"));
    EXPECT_EQ(startFrames(s, p, false), (std::vector<int>{7, -1, 19}));
}

TEST(Trackstweener, AnEmptyGrowingEntryIsReportedAndTheOthersStillGrow) {
    ServiceScene s;
    Panel p(s, &Trackstweener::scalefrom_obj, 0);
    p.root->setActive(true);
    EXPECT_TRUE(s.logged("Trackstweener on Panel: scalefrom_obj entry 0 is empty"));
    // No delay is set here, so the component's own default applies; frame 13 corresponds to 0.2 s.
    EXPECT_EQ(startFrames(s, p, true), (std::vector<int>{-1, 13, 13}));
}
