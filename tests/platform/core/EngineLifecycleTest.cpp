#include <gtest/gtest.h>

#include "platform/core/Engine.h"

using namespace gh;

namespace {

std::vector<std::string> calls;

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

Probe& probe(Engine& e, const std::string& id, Transform* parent = nullptr) {
    auto& p = e.createObject(id, parent).addComponent<Probe>();
    p.id = id;
    return p;
}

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
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start"}));
}

TEST(EngineLifecycle, InactiveObjectIsCreatedOnFirstActivation) {
    calls.clear();
    Engine e;
    e.beginBatch();
    Probe& p = probe(e, "a");
    p.gameObject().setActive(false);
    e.endBatch();
    e.frame(Frame);
    EXPECT_TRUE(calls.empty());
    p.gameObject().setActive(true);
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
    for (int i = 0; i < 59; ++i) e.frame(Frame);
    EXPECT_TRUE(obj);
    e.frame(Frame);
    EXPECT_FALSE(obj);
}
