/*
 * Checks how a binding turns text such as "Recorder.Count(7)" into a call on a target object. A
 * table pairs call texts with what the recorder should have noted, and each row runs as its own
 * test in a new scene. The tests after it cover targets that have been removed and calls on the
 * object itself. A binding that cannot run returns false and logs one warning.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace gh;
using namespace gh::test;

namespace {

struct BindingCase {
    const char* call;
    const char* recorded;  // nullptr: nothing runs and one warning is logged
};

// The refused rows cover a wrong argument type, a missing or surplus argument, an unknown
// operation or component, and malformed text.
const BindingCase bindingCases[] = {
    {"Recorder.Ping", "Ping"},
    {" Recorder.Ping() ", "Ping"},
    {"Recorder.Count(7)", "Count 7"},
    {"Recorder.Count(-3)", "Count -3"},
    {"Recorder.Scale(0.25)", "Scale 0.25"},
    {"Recorder.Scale(2)", "Scale 2"},  // an integer where a float is taken
    {"Recorder.Flag(true)", "Flag true"},
    {"Recorder.Flag(false)", "Flag false"},
    {"Recorder.Say(\"Theme 3\")", "Theme 3"},
    {"Recorder.Say('a \\'b\\'')", "a 'b'"},
    {"Recorder.Close", "Close Panel"},  // the object argument comes from objectArg
    {"Recorder.Count(1.5)", nullptr},
    {"Recorder.Count", nullptr},
    {"Recorder.Ping(1)", nullptr},
    {"Recorder.Say(hello)", nullptr},
    {"Recorder.Flag(1)", nullptr},
    {"Recorder.Missing", nullptr},
    {"Other.Ping", nullptr},
    {"Recorder.Count(7", nullptr},
    {"RecorderPing", nullptr},
    {"", nullptr},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BindingCase; a failure then shows the call text.
void PrintTo(const BindingCase& c, std::ostream* os) { *os << '"' << c.call << '"'; }

class BindingCall : public testing::TestWithParam<BindingCase> {};

TEST_P(BindingCall, RunsTheOperationWithItsArgumentOrWarnsOnce) {
    const BindingCase& c = GetParam();
    UiScene s;
    GameObject& panel = s.engine.createObject("Panel");
    // Each row gets the panel as its object argument, though only the Close row records its name.
    Binding b{Ref<GameObject>(s.recorder->gameObject()), c.call, Ref<GameObject>(panel)};
    const bool ran = b.invoke(s.engine.log(), "Btn onClick");
    if (c.recorded) {
        EXPECT_TRUE(ran);
        EXPECT_EQ(s.recorder->calls, std::vector<std::string>{c.recorded});
        EXPECT_EQ(s.warnings(), 0u);
    } else {
        EXPECT_FALSE(ran);
        EXPECT_TRUE(s.recorder->calls.empty());
        ASSERT_EQ(s.warnings(), 1u);
        // The warning must carry the caller's label, so that a reader of the log can tell which
        // binding is meant.
        EXPECT_NE(s.engine.log().lines().back().text.find("Btn onClick"), std::string::npos);
    }
}

// Rows are named by index because the call texts hold dots, quotes and brackets, which test names
// do not allow.
INSTANTIATE_TEST_SUITE_P(Cases, BindingCall, testing::ValuesIn(bindingCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

TEST(Binding, ARemovedTargetRunsNothingAndWarnsOnce) {
    UiScene s;
    GameObject& canvas = s.canvas("Canvas");
    GameObject& target = s.engine.createObject("Target");
    Recorder& r = target.addComponent<Recorder>();
    Button& b = s.button("B", canvas, {0, 0}, {10, 10});
    // The binding to the removed object comes first, so the second one shows that a failure does
    // not stop the list.
    b.onClick = {{Ref<GameObject>(target), "Recorder.Ping"}, {Ref<GameObject>(s.recorder->gameObject()), "Recorder.Ping"}};

    s.engine.destroy(target);  // queued: already gone for bindings
    b.runClick();
    // r can still be read here because the removal is just queued; after the next frame it must
    // not be used.
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(s.warnings(), 1u);
    s.frame();  // now removed for good
    b.runClick();
    // One warning per click, so the total is now two.
    EXPECT_EQ(s.warnings(), 2u);
    // The binding after the broken one still runs.
    EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"Ping", "Ping"}));
}

TEST(Binding, SetActiveSwitchesTheTargetItself) {
    UiScene s;
    GameObject& panel = s.engine.createObject("Panel");
    Binding off{Ref<GameObject>(panel), "GameObject.SetActive(false)"};
    EXPECT_TRUE(off.invoke(s.engine.log(), "Close"));
    EXPECT_FALSE(panel.activeSelf());
    Binding on{Ref<GameObject>(panel), "GameObject.SetActive(true)"};
    // The panel is inactive at this point, and the binding must still reach it, or a hidden panel
    // could not be opened again.
    EXPECT_TRUE(on.invoke(s.engine.log(), "Open"));
    EXPECT_TRUE(panel.activeSelf());
}
