#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/tween/Tweens.h"

using namespace gh;

namespace {

// Writes down each call it is told of. Before each, it looks at what the services move on their
// own (the controls read, the falling box, the walking agent, the tweened slider) and writes down
// what has changed since the last call, so their steps take their place in the order too.
struct FrameLog {
    Engine* engine = nullptr;
    GameObject* box = nullptr;
    GameObject* agent = nullptr;
    GameObject* slider = nullptr;
    std::vector<std::string> steps;
    bool recording = false;

    float throttle = 0;
    glm::vec3 boxAt{0}, agentAt{0}, sliderAt{0};

    // Uses all three objects unchecked, so they must be set; note() tests them before calling it.
    void watch() {
        throttle = engine->input().controls().throttle;
        boxAt = box->transform().position();
        agentAt = agent->transform().position();
        sliderAt = slider->transform().position();
    }
    void moved(bool changed, const char* step) {
        if (changed) steps.push_back(step);
    }
    void note(const std::string& step) {
        if (!recording) return;
        // Changes found at the same note are written in this fixed order, so their order is proved
        // only if a call falls between them. Here one does: input shows at "start", physics at the
        // collision call, agents at "update" and tweens at "lateUpdate".
        moved(engine->input().controls().throttle != throttle, "input read");
        if (box) moved(box->transform().position() != boxAt, "physics step");
        if (agent) moved(agent->transform().position() != agentAt, "agents move");
        if (slider) moved(slider->transform().position() != sliderAt, "tweens advance");
        steps.push_back(step);
        // Takes a new baseline so that one move is not written again at the next note.
        if (box && agent && slider) watch();
    }
};

// Global so that components and services can reach it without being handed a pointer.
FrameLog frameLog;

// Made just before the frame under test, so its start() runs in it.
class Newcomer : public Component {
    GH_COMPONENT(Newcomer)
public:
    GameObject* victim = nullptr;
    void start() override {
        frameLog.note("start");
        // Even with no delay the call does not run inside start(): it comes after this frame's
        // update.
        invoke(&Newcomer::scheduled, 0.0f);
    }
    void update() override {
        frameLog.note("update");
        // Both requests only take effect after the draw, the removal first and the scene change
        // after it.
        engine().destroy(*victim);
        engine().scenes().load("Next");
    }
    void lateUpdate() override { frameLog.note("lateUpdate"); }
    void scheduled() { frameLog.note("scheduled call"); }
    Sequence resumed() {
        co_await nextFrame();
        frameLog.note("sequence resumes");
    }
};

class Falling : public Component {
    GH_COMPONENT(Falling)
public:
    void onCollisionEnter(const Collision&) override { frameLog.note("collision call"); }
};

// Its scene is about to go as well, but its two notes come before "end of frame", which shows that
// it went by destroy() and not with the scene.
class Victim : public Component {
    GH_COMPONENT(Victim)
public:
    void onDisable() override { frameLog.note("onDisable"); }
    void onDestroy() override { frameLog.note("onDestroy"); }
};

// The next scene's object.
class Arrival : public Component {
    GH_COMPONENT(Arrival)
public:
    void awake() override { frameLog.note("new scene awake"); }
    void onEnable() override { frameLog.note("new scene onEnable"); }
    void start() override { frameLog.note("new scene start"); }
};

// Stands in for the window: it draws, and clears what lasts one frame.
class DrawLog : public Service {
public:
    void draw(Engine&) override { frameLog.note("draw"); }
    void endFrame(Engine&) override {
        frameLog.note("end of frame");
        // The scene load that follows takes the watched objects.
        frameLog.box = frameLog.agent = frameLog.slider = nullptr;
    }
};

// Saved progress that notes when it commits.
class CommitLog : public MemoryPrefs {
public:
    // Comes last of all, after the next scene's starts, so progress changed by those would be part
    // of what is committed.
    bool commit() override {
        frameLog.note("progress committed");
        return true;
    }
};

void buildPlay(Engine& e) {
    GameObject& ground = e.createObject("Ground");
    ground.addComponent<PlaneCollider>();
    auto& surface = ground.addComponent<NavMeshSurface>();
    surface.shape = NavMeshSurface::Shape::Plane;
    // Wide enough for the agent's walk from x = -10 to x = 10.
    surface.size = {40.0f, 1.0f, 40.0f};
    GameObject& agent = e.createObject("Agent");
    agent.transform().setLocalPosition({-10.0f, 0.0f, 0.0f});
    agent.addComponent<NavMeshAgent>();
    e.createObject("Slider");
    e.createObject("Victim").addComponent<Victim>();
}

}  // namespace

TEST(FrameOrder, EveryStepOfAFrameInItsPlace) {
    Engine e;
    // Input, physics, navigation and tweens are the real services; drawing and saved progress are
    // replaced below by ones that write notes.
    gh::test::setUpEngine(e, {gh::ServiceSlot::Input, gh::ServiceSlot::Physics, gh::ServiceSlot::Nav,
                              gh::ServiceSlot::Tweens});
    e.install(ServiceSlot::Render, std::make_unique<DrawLog>());
    e.install(ServiceSlot::Prefs, std::make_unique<CommitLog>());
    e.scenes().setBuildList({"Play", "Next"});
    e.scenes().setLoader([](Engine& engine, const std::string& scene, std::string&) {
        if (scene == "Play") buildPlay(engine);
        else engine.createObject("Arrival").addComponent<Arrival>();
        return true;
    });
    ASSERT_TRUE(e.loadSceneNow("Play"));
    const int64_t frame = Time::TicksPerSecond / 60;
    e.frame(frame);
    ASSERT_TRUE(e.find("Agent")->getComponent<NavMeshAgent>()->setDestination({10.0f, 0.0f, 0.0f}));
    e.tweens().move(*e.find("Slider"), {0.0f, 0.0f, 100.0f}, 100.0f);
    // Gets the agent and the slider under way, so that both change position in the recorded frame.
    e.frame(frame);
    e.frame(frame);

    // Between frames, as a player's key and a spawn would come.
    GameObject& box = e.createObject("Box");
    // Low enough to meet the ground in its first physics step: a box one unit high would reach
    // 0.05 below it. Higher up, the collision call would miss the recorded frame.
    box.transform().setPosition({0.0f, 0.45f, 5.0f});
    box.addComponent<BoxCollider>();
    box.addComponent<RigidBody>();
    box.addComponent<Falling>();
    GameObject& newcomer = e.createObject("Newcomer");
    newcomer.keepAcrossScenes = true;
    Newcomer& comer = newcomer.addComponent<Newcomer>();
    // Must be set before the frame, as the first update uses it unchecked.
    comer.victim = e.find("Victim");
    comer.startSequence(comer.resumed());
    DrivingControls held;
    held.throttle = 1.0f;
    e.input().scripted().hold(held, 10);

    frameLog = FrameLog{};
    frameLog.engine = &e;
    frameLog.box = &box;
    frameLog.agent = e.find("Agent");
    frameLog.slider = e.find("Slider");
    // The baseline comes after all the setting up, or placing the box would count as a physics
    // step. The throttle is still at its old value, so the frame's own read shows as a change.
    frameLog.watch();
    frameLog.recording = true;
    e.frame(frame);
    frameLog.recording = false;

    const std::vector<std::string> expected = {
        "input read",     "start",         "physics step",     "collision call",  "agents move",
        "update",         "scheduled call", "sequence resumes", "tweens advance",  "lateUpdate",
        "draw",           "onDisable",     "onDestroy",        "end of frame",    "new scene awake",
        "new scene onEnable", "new scene start", "progress committed"};
    // Compares the whole list, so an extra, missing or repeated step fails just as a wrong order
    // does.
    EXPECT_EQ(frameLog.steps, expected);
}
