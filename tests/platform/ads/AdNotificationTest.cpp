/*
 * Pins down the order and lifetime of ad event listeners. Each connection belongs to a component
 * and lasts until that component is destroyed or disconnected, and a raise works through the list
 * as it stood when it began. The last test goes one step further, from a raised reward through
 * AdRewardListener to an operation named in a binding.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "platform/ads/AdRewardListener.h"
#include "platform/ads/AdsComponents.h"

using namespace gh;
using gh::test::AdsFixture;

namespace {

// Does nothing itself; it only gives a connection an owner.
class Plain : public Component {
    GH_COMPONENT(Plain)
};

// Records the reward as an operation bound from scene data would see it.
class Prize : public Component {
    GH_COMPONENT(Prize)
public:
    int given = 0;
    void Give() { ++given; }
    // The name given here is the second half of the "Prize.Give" used in the binding below.
    void reflect(Reflect& r) override { r.op("Give", &Prize::Give); }
};

}  // namespace

TEST(AdNotification, FirstListenersRunBeforeTheRestInConnectionOrder) {
    AdsFixture f;
    std::vector<std::string> order;
    auto& a = f.engine.createObject("a").addComponent<Plain>();
    auto& b = f.engine.createObject("b").addComponent<Plain>();
    auto& facade = f.engine.createObject("facade").addComponent<Plain>();
    AdNotification n;
    n.connect(a, [&] { order.push_back("a"); });
    n.connect(b, [&] { order.push_back("b"); });
    // Connected last but called first, ahead of both ordinary listeners.
    n.connectFirst(facade, [&] { order.push_back("facade"); });
    n.raise();
    EXPECT_EQ(order, (std::vector<std::string>{"facade", "a", "b"}));
}

TEST(AdNotification, ListenersEndWithTheirComponents) {
    AdsFixture f;
    int calls = 0;
    auto& a = f.engine.createObject("a").addComponent<Plain>();
    auto& b = f.engine.createObject("b").addComponent<Plain>();
    AdNotification n;
    n.connect(a, [&] { ++calls; });
    n.connect(b, [&] { ++calls; });
    f.engine.destroy(a.gameObject());
    // Lets the destruction finish before the raise.
    f.frames(1);
    n.raise();
    EXPECT_EQ(calls, 1);
    // The dead component's connection is gone from the list, not merely passed over.
    EXPECT_EQ(n.listenerCount(), 1u);
    n.disconnect(b);
    n.raise();
    EXPECT_EQ(calls, 1);
}

TEST(AdNotification, AListenerMayDisconnectOthersWhileItRuns) {
    AdsFixture f;
    int calls = 0;
    auto& a = f.engine.createObject("a").addComponent<Plain>();
    auto& b = f.engine.createObject("b").addComponent<Plain>();
    AdNotification n;
    n.connect(a, [&] {
        ++calls;
        n.disconnect(b);
        // A listener added during a raise waits for the next one, so the count is 2 (a and b) and
        // not 3.
        n.connect(a, [&] { ++calls; });
    });
    n.connect(b, [&] { ++calls; });
    n.raise();  // b still hears this one: the list was taken when it was raised
    EXPECT_EQ(calls, 2);
    calls = 0;
    // Removes both connections of `a`, the first and the one added while it ran. `b` is gone
    // already, so nobody is left to count.
    n.disconnect(a);
    n.raise();
    EXPECT_EQ(calls, 0);
}

TEST(AdRewardListener, RunsItsBindingsOnARewardWhileActive) {
    AdsFixture f;
    ComponentRegistry reg;
    registerAdsComponents(reg);
    EXPECT_TRUE(reg.has("AdRewardListener"));

    f.engine.beginBatch();
    GameObject& target = f.engine.createObject("Shop");
    auto& prize = target.addComponent<Prize>();
    auto& listener = f.engine.createObject("OnVideo").addComponent<AdRewardListener>();
    // Filled in before endBatch(), so the listener has its binding when the batch is released.
    listener.onReward.push_back(Binding{Ref<GameObject>(target), "Prize.Give", {}});
    f.engine.endBatch();

    f.engine.ads().rewardEarned.raise();
    EXPECT_EQ(prize.given, 1);
    // An inactive listener ignores the reward, and the count stays at 1.
    listener.gameObject().setActive(false);
    f.engine.ads().rewardEarned.raise();
    EXPECT_EQ(prize.given, 1);
}
