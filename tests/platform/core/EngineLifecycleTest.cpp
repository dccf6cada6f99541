/*
 * Pins down when the engine calls components and when it really removes objects, by building small
 * scenes and running them one frame at a time. Probes append "id.call" entries to one shared list,
 * which tests compare whole or by its last entry. Removals and scene loads asked for during play
 * wait for the end of a frame, so a test asks, checks what still stands, runs frame() and checks
 * again. Several tests make onDestroy or update call back into the engine, to show that a removal
 * or load under way stays whole. The last test counts physics steps through a service of its own.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

using namespace gh;

namespace {

// Not reset between tests: one that compares the whole list, or expects it empty, has to clear it
// first.
std::vector<std::string> calls;

// Updates are counted and not listed, so the list does not grow with the number of frames run.
class Probe : public Component {
    GH_COMPONENT(Probe)
public:
    std::string id;
    int updates = 0;
    void awake() override { calls.push_back(id + ".awake"); }
    void onEnable() override { calls.push_back(id + ".enable"); }
    void start() override { calls.push_back(id + ".start"); }
    void update() override { ++updates; }
    void onDisable() override { calls.push_back(id + ".disable"); }
    void onDestroy() override { calls.push_back(id + ".destroy"); }
};

// The id is set after the component is added, so awake and onEnable carry it only when they run
// later, as they do in a batch or on an inactive object.
Probe& probe(Engine& e, const std::string& id, Transform* parent = nullptr) {
    auto& p = e.createObject(id, parent).addComponent<Probe>();
    p.id = id;
    return p;
}

// DelayedRemoval counts on 60 of these making up a full second.
constexpr int64_t Frame = Time::TicksPerSecond / 60;

}  // namespace

TEST(EngineLifecycle, BatchCreatesEveryObjectBeforeAnyStart) {
    calls.clear();
    Engine e;
    e.beginBatch();
    probe(e, "a");
    probe(e, "b");
    e.endBatch();
    e.frame(Frame);
    // Awake and enable run as a pair for each object in creation order. Starts wait for the frame,
    // so a.start can already rely on b being awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start"}));
}

TEST(EngineLifecycle, InactiveObjectIsCreatedOnFirstActivation) {
    calls.clear();
    Engine e;
    e.beginBatch();
    Probe& p = probe(e, "a");
    // Switched off before endBatch(), while awake is still held back. Neither the end of the batch
    // nor a frame then wakes it.
    p.gameObject().setActive(false);
    e.endBatch();
    e.frame(Frame);
    EXPECT_TRUE(calls.empty());
    p.gameObject().setActive(true);
    // Both calls happen inside setActive(), with no frame in between; start waits for the next
    // frame and comes in the same one as the first update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.enable"}));
    e.frame(Frame);
    EXPECT_EQ(calls.back(), "a.start");
    EXPECT_EQ(p.updates, 1);
}

TEST(EngineLifecycle, RemovalHappensAtEndOfFrameAndRefsEmpty) {
    calls.clear();
    Engine e;
    Probe& p = probe(e, "a");
    Ref<Probe> ref(p);
    Ref<GameObject> obj(p.gameObject());
    e.frame(Frame);
    e.destroy(p.gameObject());
    // destroy() only marks the object, so it is still whole here. After the next frame p dangles,
    // and only the Refs may be asked.
    EXPECT_TRUE(ref);
    e.frame(Frame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(obj);
    EXPECT_EQ(calls.back(), "a.destroy");
}

TEST(EngineLifecycle, DelayedRemoval) {
    Engine e;
    Probe& p = probe(e, "a");
    Ref<GameObject> obj(p.gameObject());
    e.destroy(p.gameObject(), 1.0f);
    // 59 frames come to about 0.983 s, short of the delay. The 60th reaches 1 s, and the object
    // goes within that same frame.
    for (int i = 0; i < 59; ++i) e.frame(Frame);
    EXPECT_TRUE(obj);
    e.frame(Frame);
    EXPECT_FALSE(obj);
}

namespace {

class Receiver : public Component {
    GH_COMPONENT(Receiver)
public:
    int hits = 0;
    int last = 0;
    void Hit() { ++hits; }
    void HitBy(int n) { last = n; }
    // Messages find their operation by the name given here, not by the method's own name. HitBy
    // takes its int from the message's argument.
    void reflect(Reflect& r) override {
        r.op("Hit", &Receiver::Hit);
        r.op("HitBy", &Receiver::HitBy);
    }
};

// Builds two named objects per scene, one of them kept.
bool twoObjectScene(Engine& e, const std::string& name, std::string&) {
    probe(e, name + ".obj");
    if (name == "One") {
        probe(e, "keeper").gameObject().keepAcrossScenes = true;
    }
    return true;
}

}  // namespace

TEST(EngineLifecycle, MessagesRunTheNamedOperation) {
    Engine e;
    auto& o = e.createObject("o");
    auto& r = o.addComponent<Receiver>();
    o.sendMessage("Hit");
    o.sendMessage("HitBy", 7);
    o.sendMessage("Nobody");  // no receiver: nothing happens
    EXPECT_EQ(r.hits, 1);
    EXPECT_EQ(r.last, 7);
}

TEST(EngineLifecycle, SceneLoadsAreDeferredAndKeepMarkedObjects) {
    calls.clear();
    Engine e;
    e.scenes().setBuildList({"One", "Two"});
    e.scenes().setLoader(twoObjectScene);
    ASSERT_TRUE(e.loadSceneNow("One"));
    EXPECT_EQ(calls.back(), "keeper.start");  // starts run before the first frame
    Ref<GameObject> one(e.find("One.obj"));
    // Between frames load() only accepts the request: the active scene and its objects stay until
    // the end of the next frame. loadSceneNow() above had the scene ready on return.
    ASSERT_TRUE(e.scenes().load("Two"));
    EXPECT_EQ(e.scenes().activeScene(), "One");
    EXPECT_TRUE(one);
    e.frame(Frame);
    EXPECT_EQ(e.scenes().activeScene(), "Two");
    EXPECT_FALSE(one);
    EXPECT_NE(e.find("keeper"), nullptr);
    EXPECT_NE(e.find("Two.obj"), nullptr);
    // A name that is not on the build list is refused at once, with a line in the log.
    EXPECT_FALSE(e.scenes().load("Nowhere"));
    EXPECT_EQ(e.log().lines().back().text, "unknown scene \"Nowhere\"");
}

TEST(EngineLifecycle, LookupsByTagSeeActiveObjectsOnly) {
    Engine e;
    auto& a = e.createObject("a");
    auto& b = e.createObject("b");
    a.tag = b.tag = "EnemyZombie";
    b.setActive(false);
    EXPECT_EQ(e.findAllWithTag("EnemyZombie").size(), 1u);
    EXPECT_EQ(e.findWithTag("EnemyZombie"), &a);
    // No frame follows: a marked object drops out of lookups at once, though its removal is still
    // to come.
    e.destroy(a);
    EXPECT_EQ(e.findWithTag("EnemyZombie"), nullptr);
}

TEST(EngineLifecycle, DisablingAComponentStopsItsUpdates) {
    Engine e;
    Probe& p = probe(e, "a");
    e.frame(Frame);
    p.setEnabled(false);
    e.frame(Frame);
    // The one update is from the first frame; the second frame passes the disabled component by.
    EXPECT_EQ(p.updates, 1);
    EXPECT_EQ(calls.back(), "a.disable");
}

TEST(EngineLifecycle, ComponentAddedWhileInactiveIsCreatedOnActivation) {
    calls.clear();
    Engine e;
    auto& o = e.createObject("o");
    e.frame(Frame);
    o.setActive(false);
    // On an inactive object the component is not woken when added, which leaves time to set the
    // id. All three calls below therefore carry it.
    Probe& p = o.addComponent<Probe>();
    p.id = "late";
    EXPECT_TRUE(calls.empty());
    o.setActive(true);
    e.frame(Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.enable", "late.start"}));
    EXPECT_EQ(p.updates, 1);
}

TEST(EngineLifecycle, RemovingAnObjectThatWasNeverActiveCreatesNothing) {
    calls.clear();
    Engine e;
    auto& parent = e.createObject("parent");
    parent.setActive(false);
    // The child is not switched off itself, but its inactive parent keeps it from waking. A
    // component that never woke gets no onDisable or onDestroy, yet the parent must still lose the
    // child.
    Probe& child = probe(e, "child", &parent.transform());
    e.destroy(child.gameObject());
    e.frame(Frame);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST(EngineLifecycle, SceneLoadRemovesObjectsThatWereNeverActive) {
    Engine e;
    e.scenes().setBuildList({"One", "Two"});
    e.scenes().setLoader([](Engine& en, const std::string& name, std::string&) {
        if (name == "One") en.createObject("hidden").setActive(false);
        return true;
    });
    ASSERT_TRUE(e.loadSceneNow("One"));
    // objects() lists inactive objects too, and the scene made just this one.
    Ref<GameObject> hidden(e.objects().front().get());
    ASSERT_TRUE(e.loadSceneNow("Two"));
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(e.objects().empty());
}

TEST(EngineLifecycle, PathLookupSkipsObjectsBeingRemoved) {
    Engine e;
    auto& hud = e.createObject("HUD");
    auto& timer = e.createObject("Timer", &hud.transform());
    // No frame runs after this, so both the bare name and the path must pass over an object that
    // is only marked.
    e.destroy(timer);
    EXPECT_EQ(e.find("Timer"), nullptr);
    EXPECT_EQ(e.find("HUD/Timer"), nullptr);
}

namespace {

// Asks for a prefab in onDestroy; the prefab source builds half of it and fails.
class Spawner : public Component {
    GH_COMPONENT(Spawner)
public:
    void onDestroy() override { engine().instantiate("broken", {}, glm::quat(1, 0, 0, 0)); }
};

}  // namespace

TEST(EngineLifecycle, FailedPrefabDuringRemovalLeavesTheOtherRemovalsWhole) {
    Engine e;
    e.log().toStderr(false);
    // Returns null after it has already made an object, which leaves the engine to take "half" and
    // its Probe away again.
    e.setPrefabSource([](Engine& en, const std::string&, std::string& error) -> GameObject* {
        en.createObject("half").addComponent<Probe>();
        error = "broken prefab";
        return nullptr;
    });
    Probe& first = probe(e, "first");
    auto& spawner = e.createObject("spawner");
    spawner.addComponent<Spawner>();
    e.frame(Frame);
    // The first object is gone (but its components not yet freed) when the spawner's onDestroy runs.
    e.destroy(first.gameObject());
    e.destroy(spawner);
    e.frame(Frame);
    e.frame(Frame);
    EXPECT_TRUE(e.objects().empty());
    // Checked apart from the objects, since a component is freed later than its object goes; the
    // Probe on "half" must be gone as well.
    EXPECT_TRUE(e.liveComponents().empty());
    EXPECT_EQ(e.log().lines().back().text, "broken prefab");
}

TEST(EngineLifecycle, OnDisableRunsOnlyAfterAnOnEnable) {
    calls.clear();
    Engine e;
    Probe& p = probe(e, "a");
    e.frame(Frame);
    calls.clear();
    p.setEnabled(false);
    e.destroy(p.gameObject());
    p.setEnabled(true);  // being removed: no onEnable
    p.setEnabled(false);
    e.frame(Frame);
    // The first setEnabled(false) gives the one disable. As the later enable is ignored, neither
    // the second setEnabled(false) nor the removal may add another.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

namespace {

// Loads a scene at once from inside update.
class EagerLoader : public Component {
    GH_COMPONENT(EagerLoader)
public:
    void update() override { engine().loadSceneNow("Two"); }
};

}  // namespace

TEST(EngineLifecycle, LoadingAtOnceDuringAFrameWaitsForTheFrameEnd) {
    calls.clear();
    Engine e;
    e.scenes().setBuildList({"One", "Two"});
    e.scenes().setLoader([](Engine& en, const std::string& name, std::string&) {
        if (name == "One") {
            // The loader is made first and eight probes follow, so a load carried out inside its
            // update would take objects away while the frame is still going through them.
            en.createObject("loader").addComponent<EagerLoader>();
            for (int i = 0; i < 8; ++i) probe(en, "one" + std::to_string(i));
        } else {
            probe(en, "two");
        }
        return true;
    });
    ASSERT_TRUE(e.loadSceneNow("One"));
    e.frame(Frame);
    // The rest of scene One still had its frame; Two is whole before the next one.
    EXPECT_EQ(e.scenes().activeScene(), "Two");
    EXPECT_NE(e.find("two"), nullptr);
    // The new scene's starts belong to the load itself and do not wait for another frame.
    EXPECT_EQ(calls.back(), "two.start");
}

TEST(EngineLifecycle, FailedPrefabDuringASceneChangeKeepsTheNewScene) {
    Engine e;
    e.log().toStderr(false);
    e.setPrefabSource([](Engine& en, const std::string&, std::string& error) -> GameObject* {
        en.createObject("half");
        error = "broken prefab";
        return nullptr;
    });
    e.scenes().setBuildList({"One", "Two"});
    e.scenes().setLoader([](Engine& en, const std::string& name, std::string&) {
        if (name == "One") en.createObject("spawner").addComponent<Spawner>();
        else probe(en, "two");
        return true;
    });
    ASSERT_TRUE(e.loadSceneNow("One"));
    ASSERT_TRUE(e.loadSceneNow("Two"));  // One's spawner fails its prefab while Two is being made
    EXPECT_NE(e.find("two"), nullptr);
    // Cleaning up after the failed prefab must take "half" alone: "two" is made in the same scene
    // change and has to stay.
    EXPECT_EQ(e.find("half"), nullptr);
    EXPECT_EQ(e.objects().size(), 1u);
}

namespace {

// Moves its object's child under another object as it goes (to let an effect finish, say).
class Detacher : public Component {
    GH_COMPONENT(Detacher)
public:
    // Both pointers must be set before the object is removed, since onDestroy uses child
    // unchecked.
    Transform* child = nullptr;
    Transform* to = nullptr;
    void onDestroy() override { child->setParent(to); }
};

}  // namespace

TEST(EngineLifecycle, ChildMovedAwayDuringItsRemovalLeavesNoDanglingChild) {
    Engine e;
    auto& keeper = e.createObject("keeper");
    auto& dying = e.createObject("dying");
    auto& child = e.createObject("child", &dying.transform());
    auto& d = dying.addComponent<Detacher>();
    d.child = &child.transform();
    d.to = &keeper.transform();
    e.frame(Frame);
    e.destroy(dying);
    e.frame(Frame);
    // The child was part of the removal when it began, so it goes too; the keeper holds nothing dead.
    EXPECT_EQ(keeper.transform().childCount(), 0);
    EXPECT_EQ(e.find("child"), nullptr);
    EXPECT_EQ(e.objects().size(), 1u);
}

// The reverse of the test above: "adopted" has no parent when the removal begins and joins the
// dying object only in its onDestroy. It must still be destroyed in that frame, not left under a
// dead parent.
TEST(EngineLifecycle, ObjectMovedUnderARemovedOneGoesWithIt) {
    calls.clear();
    Engine e;
    auto& dying = e.createObject("dying");
    Probe& adopted = probe(e, "adopted");
    auto& d = dying.addComponent<Detacher>();
    d.child = &adopted.transform();
    d.to = &dying.transform();
    e.frame(Frame);
    e.destroy(dying);
    e.frame(Frame);
    EXPECT_EQ(calls.back(), "adopted.destroy");
    EXPECT_TRUE(e.objects().empty());
}

namespace {

// A class without frame calls of its own, and one below it that has both.
class Quiet : public Component {
    GH_COMPONENT(Quiet)
};

// Inherits empty frame calls through Quiet and overrides them, so whether a component needs
// calling must be judged by its own class and not by the one above it.
class Busy : public Quiet {
    GH_COMPONENT(Busy)
public:
    int updates = 0;
    int lateUpdates = 0;
    void update() override { ++updates; }
    void lateUpdate() override { ++lateUpdates; }
};

}  // namespace

TEST(EngineLifecycle, FrameCallsReachOverridesBelowAClassWithout) {
    Engine e;
    auto& o = e.createObject("o");
    o.addComponent<Quiet>();
    Busy& busy = o.addComponent<Busy>();
    auto& late = e.createObject("late");
    for (int i = 0; i < 3; ++i) e.frame(Frame);
    Busy& added = late.addComponent<Busy>();
    busy.setEnabled(false);
    e.frame(Frame);
    busy.setEnabled(true);
    e.frame(Frame);
    // Three frames, one missed while disabled, then one more make 4. The component added before
    // the fourth frame gets the fourth and fifth, which makes 2.
    EXPECT_EQ(busy.updates, 4);
    EXPECT_EQ(busy.lateUpdates, 4);
    EXPECT_EQ(added.updates, 2);
    EXPECT_EQ(added.lateUpdates, 2);
}

namespace {

// Counts the physics steps the engine asks for.
struct StepCounter : Service {
    int steps = 0;
    void fixedStep(Engine&) override { ++steps; }
};

}  // namespace

TEST(EngineFrame, AFrameTooLongToStepWholeRunsTheMostStepsAndDropsTheRest) {
    Engine e;
    e.log().toStderr(false);
    auto counter = std::make_unique<StepCounter>();
    // Taken before the move: the engine owns the service from install() on, so the reference holds
    // as long as e does.
    StepCounter& c = *counter;
    e.install(ServiceSlot::Physics, std::move(counter));
    struct Case {
        int64_t ticks;
        float scale;
        int steps;         // physics steps the frame runs
        size_t warnings;   // warnings so far: one for each stretch of long frames
    };
    // The cases run in order on one engine, and the warning count carries over. The ordinary
    // fourth frame ends the first long stretch, so the fifth warns anew and the count goes from 1
    // to 2. The last frame reaches the step limit exactly with nothing dropped, so it adds no
    // warning.
    const Case cases[] = {
        {Frame, 1.0f, 1, 0},
        {Time::TicksPerSecond * 100, 1.0f, Time::MaxStepsPerFrame, 1},
        {int64_t(1e15), 1.0f, Time::MaxStepsPerFrame, 1},  // the same stretch: no second warning
        {Frame, 1.0f, 1, 1},
        {Frame, 1e30f, Time::MaxStepsPerFrame, 2},  // a scale that would overflow the ticks
        {Frame, 0.0f, 0, 2},
        {Time::MaxFrameTicks, 1.0f, Time::MaxStepsPerFrame, 2},  // the longest frame stepped whole
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.ticks) + " ticks at scale " + std::to_string(k.scale));
        e.time().setTimeScale(k.scale);
        const int64_t before = e.time().ticks();
        c.steps = 0;
        e.frame(k.ticks);
        EXPECT_EQ(c.steps, k.steps);
        EXPECT_EQ(e.log().lines().count(LogLevel::Warning), k.warnings);
        // Time may stand still, as at scale 0, but not run back, which is how an overflow in the
        // scaled ticks would show. The part of a long frame that is dropped does not reach the
        // clock either.
        EXPECT_GE(e.time().ticks(), before);
        EXPECT_LE(e.time().ticks() - before, Time::MaxFrameTicks);
    }
}
