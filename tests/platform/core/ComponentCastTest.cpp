#include <gtest/gtest.h>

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

class Listening : public Component, public Listener {
    GH_COMPONENT(Listening)
};

class Unrelated : public Component {
    GH_COMPONENT(Unrelated)
};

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
            const Component* cc = c;
            EXPECT_EQ(componentCast<const Base>(cc), dynamic_cast<const Base*>(cc)) << name;
        }
    EXPECT_EQ(o.getComponent<Derived>(), list[1]);
    EXPECT_EQ(o.getComponent<Base>(), list[0]);
    EXPECT_EQ(o.getComponent<Listener>(), static_cast<Listener*>(static_cast<Listening*>(list[2])));
}
