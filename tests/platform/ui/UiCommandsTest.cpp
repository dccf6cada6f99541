/*
 * Runs short scripts against a small HUD and checks the exit code, the button events they cause
 * and what they print. The scene hands the runner a callback that plays one frame, so a script
 * advances the same engine the test inspects. A recorder collects the button events, while a
 * watcher component notes the back key in each frame.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"

using namespace gh;
using namespace gh::test;

namespace {

// Writes down, frame by frame, whether game code saw the back key.
class BackWatcher : public Component {
    GH_COMPONENT(BackWatcher)
public:
    std::vector<bool> seen;
    void update() override { seen.push_back(engine().input().backPressed()); }
};

struct ScriptScene : UiScene {
    ScriptRunner runner{engine, 1.0 / 60.0, [this] { frame(); }};
    BackWatcher* watcher = nullptr;
    ScriptScene() {
        addUiCommands(runner);
        GameObject& canvas = this->canvas("HUD");
        button("Go", canvas, {0, 0}, {100, 100});
        button("Hidden", canvas, {0, 0}, {100, 100}).gameObject().setActive(false);
        // Grey is added after Go on the same spot, yet clicking HUD/Go by path still reaches Go:
        // the command does not go by what lies on top.
        button("Grey", canvas, {0, 0}, {100, 100}).interactable = false;
        element("Timer", canvas, {0, 200}, {200, 50}).addComponent<Text>().text = "01:40";
        element("Bar", canvas, {0, -200}, {200, 50}).addComponent<Image>().fillAmount = 2.0f / 3.0f;
        watcher = &engine.createObject("Watcher").addComponent<BackWatcher>();
        // This frame gives the watcher its first entry, before any script has run.
        frame();
    }
};

struct CommandCase {
    const char* script;
    int exitCode;  // 0 passed, 1 a failed expectation, 2 a bad script
    std::vector<std::string> calls;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << '"' << c.script << '"'; }

// A hidden or greyed button counts as a failed expectation (1); a target without the wanted
// component, an unknown path or an unreadable argument is a bad script (2). Bar holds 0.66667, so
// 0.6667 is 0.00003 off and passes, while 0.6655 is 0.0012 off and fails.
const CommandCase commandCases[] = {
    {"click HUD/Go", 0, {"Go press", "Go release", "Go click"}},
    {"click HUD/Hidden", 1, {}},
    {"click HUD/Grey", 1, {}},
    {"click HUD/Timer", 2, {}},
    {"click HUD/Nowhere", 2, {}},
    {"click", 2, {}},
    {"expect text HUD/Timer \"01:40\"", 0, {}},
    {"expect text HUD/Timer \"1:40\"", 1, {}},
    {"expect text HUD/Bar \"x\"", 2, {}},
    {"expect fill HUD/Bar 0.6667", 0, {}},
    {"expect fill HUD/Bar 0.6655", 1, {}},
    {"expect fill HUD/Bar 0.6", 1, {}},
    {"expect fill HUD/Bar lots", 2, {}},
    {"expect fill HUD/Timer 1", 2, {}},
};

class UiCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(UiCommand, ChecksAndClicksAsAPlayerSeesIt) {
    const CommandCase& c = GetParam();
    ScriptScene s;
    testing::internal::CaptureStderr();
    const int code = s.runner.runText(c.script, "test");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.exitCode) << printed;
    EXPECT_EQ(s.recorder->calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiCommand, testing::ValuesIn(commandCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

TEST(UiCommandBack, TheKeyIsDownForTheOneFrameTheCommandRuns) {
    ScriptScene s;
    const int64_t before = s.engine.time().frameCount();
    EXPECT_EQ(s.runner.runText("back\nback", "test"), 0);
    EXPECT_EQ(s.engine.time().frameCount(), before + 2);
    // One entry comes from the scene's constructor, then one from the frame of each back command.
    EXPECT_EQ(s.watcher->seen, (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(s.input->backPressed());
}

TEST(UiCommandFill, AFailurePrintsTheFoundValue) {
    ScriptScene s;
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.runner.runText("expect fill HUD/Bar 1", "test"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("fill 0.6666667"), std::string::npos);
}
