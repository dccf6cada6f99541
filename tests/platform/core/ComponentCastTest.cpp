/*
 * Checks componentCast against dynamic_cast, and the engine's kept list of one component type
 * against a list filtered afresh. The small class family covers a base, a class below it, a class
 * that also has a second base outside Component, and one with no relation to the others. The first
 * test asks the same questions of the same objects in three rounds; the second walks through steps
 * that create, activate and remove components and compares the two lists after each step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"

using namespace gh;

namespace {

class Listener {
public:
    virtual ~Listener() = default;
};

class Base : public Component {
    GH_COMPONENT(Base)
};

class Derived : public Base {
    GH_COMPONENT(Derived)
};

// Listener does not derive from Component, so casting a Component pointer to it is a cross-cast:
// it succeeds only for objects of this class, and the result may point at another address than the
// Component part.
class Listening : public Component, public Listener {
    GH_COMPONENT(Listening)
};

class Unrelated : public Component {
    GH_COMPONENT(Unrelated)
};

// Compares the pointers themselves, not just null against non-null, so a remembered "yes" with a
// wrong address offset fails too.
template <class T> bool sameAsDynamicCast(Component* c) { return componentCast<T>(c) == dynamic_cast<T*>(c); }

}  // namespace

// The remembered answer matches dynamic_cast for each kind of question, asked again and again
// and interleaved, so a wrong memo entry shows on the second round.
TEST(ComponentCast, AnswersAsDynamicCast) {
    Engine e;
    auto& o = e.createObject("o");
    Component* list[] = {&o.addComponent<Base>(), &o.addComponent<Derived>(), &o.addComponent<Listening>(),
                         &o.addComponent<Unrelated>(), nullptr};
    for (int round = 0; round < 3; ++round)
        for (Component* c : list) {
            const char* name = c ? c->typeName() : "null";
            EXPECT_TRUE(sameAsDynamicCast<Base>(c)) << name;
            EXPECT_TRUE(sameAsDynamicCast<Derived>(c)) << name;
            EXPECT_TRUE(sameAsDynamicCast<Listener>(c)) << name;
            EXPECT_TRUE(sameAsDynamicCast<Listening>(c)) << name;
            EXPECT_TRUE(sameAsDynamicCast<Unrelated>(c)) << name;
            // The const form must give the same answer as the non-const one.
            const Component* cc = c;
            EXPECT_EQ(componentCast<const Base>(cc), dynamic_cast<const Base*>(cc)) << name;
        }
    EXPECT_EQ(o.getComponent<Derived>(), list[1]);
    // Base and Derived components sit on one object and both match Base; the one added first is
    // returned.
    EXPECT_EQ(o.getComponent<Base>(), list[0]);
    // Component and Listener are unrelated types, so the expected pointer goes down to Listening
    // first and then up to Listener.
    EXPECT_EQ(o.getComponent<Listener>(), static_cast<Listener*>(static_cast<Listening*>(list[2])));
}

// The kept list of one type follows components being created and removed, in creation order.
TEST(ComponentCast, LiveListOfATypeFollowsComponentsComingAndGoing) {
    Engine e;
    std::vector<GameObject*> made;
    // Filters all live components with dynamic_cast, in their own order. Vector equality then
    // checks order as well as membership.
    auto expectListed = [&](const char* after) {
        std::vector<Base*> want;
        for (Component* c : e.liveComponents())
            if (auto* b = dynamic_cast<Base*>(c)) want.push_back(b);
        EXPECT_EQ(e.liveComponentsOf<Base>(), want) << after;
    };
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"nothing made", [] {}},
        {"a base", [&] { made.push_back(&e.createObject("a")); made.back()->addComponent<Base>(); }},
        {"an unrelated one", [&] { made.back()->addComponent<Unrelated>(); }},
        {"a derived one", [&] { made.push_back(&e.createObject("b")); made.back()->addComponent<Derived>(); }},
        {"the first removed", [&] { e.destroy(*made[0]); }},
        {"a frame later", [&] { e.frame(Time::TicksPerSecond / 60); }},
        {"an inactive object's", [&] {
             made.push_back(&e.createObject("c"));
             made.back()->setActive(false);
             made.back()->addComponent<Base>();
         }},
        {"it activated", [&] { made.back()->setActive(true); }},
        {"one component removed", [&] {
             // Removal waits for the frame's end, so the step runs a frame before the lists are
             // compared.
             e.destroy(*made[1]->getComponent<Derived>());
             e.frame(Time::TicksPerSecond / 60);
         }},
    };
    for (const Step& s : steps) {
        s.run();
        expectListed(s.what);
    }
}
