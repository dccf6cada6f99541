/*
 * Checks which parts of a running game enter the state hash and which stay out of it. Each test
 * builds two or more identical HashScene objects, changes one of them and compares the hashes: a
 * change to the game's state must show, a change to its look must not. The test components draw
 * that line in reflect(), where a value passed to field() counts and one passed to look() doesn't.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestEngine.h"
#include "app/StateHash.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Model.h"
#include "platform/render/GroundDust.h"

using namespace gh;

namespace {

// A piece of a drawing held in a list, as a model's parts are.
struct Piece {
    float size = 1.0f;
    int surface = 0;
    void reflect(Reflect& r) {
        r.field("size", size);
        r.look("surface", surface);
    }
};

// Stands in for any game component: its reflected fields are its state.
class Counters : public Component {
    GH_COMPONENT(Counters)
public:
    int TargetCompleted = 0;
    float health = 10.0f;
    std::vector<int> list{1, 2};
    Ref<GameObject> target;
    int surface = 0;
    std::vector<Piece> pieces{Piece{}};
    // The hash reaches the members through this function, so a new member has no effect on it
    // until it is listed here. The elements of pieces are reflected through Piece::reflect, so a
    // look value inside a list stays out as well. The lists start filled because the cases below
    // write to list[1] and pieces[0].
    void reflect(Reflect& r) override {
        r.field("TargetCompleted", TargetCompleted);
        r.field("health", health);
        r.field("list", list);
        r.field("target", target);
        r.look("surface", surface);
        r.field("pieces", pieces);
    }
};

// The pointers refer to objects created in the engine, so they are good only while this scene's
// engine lives. Every scene is built by the same steps from the same numbers, which is what makes
// two of them comparable.
struct HashScene {
    Engine engine{5};
    GameObject* truck = nullptr;
    RigidBody* body = nullptr;
    Counters* counters = nullptr;
    HashScene() {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Prefs, gh::ServiceSlot::Physics});
        truck = &engine.createObject("Truck");
        truck->addComponent<BoxCollider>();
        body = &truck->addComponent<RigidBody>();
        // Without gravity the truck doesn't fall during the frame run below.
        body->useGravity = false;
        counters = &engine.createObject("Level").addComponent<Counters>();
        engine.prefs().setInt("totalcoins", 100);
        // Running a frame first means the hashes are taken from a scene that has already been
        // stepped, not one just put together.
        engine.frame(Time::TicksPerSecond / 60);
    }
    uint64_t hash() { return StateHash::of(engine); }
};

}  // namespace

// The two scenes live at different addresses in one process, so a hash that took in pointer values
// would fail here. The second comparison shows that they also stay equal after another frame.
TEST(StateHash, SameRunSameHash) {
    HashScene a, b;
    EXPECT_EQ(a.hash(), b.hash());
    a.engine.frame(12000);
    b.engine.frame(12000);
    EXPECT_EQ(a.hash(), b.hash());
}

TEST(StateHash, SeesEveryKindOfChange) {
    struct Case {
        const char* what;
        std::function<void(HashScene&)> change;
    };
    // No frame runs between the change and the hash, so a new velocity must show by itself and not
    // through the position it would lead to. The type case stores the same digits, 100 as a number
    // and then as text, so only the type differs.
    const Case cases[] = {
        {"a pose", [](HashScene& s) { s.truck->transform().setPosition({0.0f, 0.0f, 0.001f}); }},
        {"a turn", [](HashScene& s) { s.truck->transform().setRotation(glm::angleAxis(0.01f, glm::vec3(0, 1, 0))); }},
        {"a velocity", [](HashScene& s) { s.body->setVelocity({0.0f, 0.0f, 1e-3f}); }},
        {"a spin", [](HashScene& s) { s.body->setAngularVelocity({0.0f, 1e-3f, 0.0f}); }},
        {"a counter", [](HashScene& s) { s.counters->TargetCompleted = 1; }},
        {"a health", [](HashScene& s) { s.counters->health = 9.5f; }},
        {"a list entry", [](HashScene& s) { s.counters->list[1] = 3; }},
        {"a reference", [](HashScene& s) { s.counters->target = Ref<GameObject>(s.truck); }},
        {"an object's activity", [](HashScene& s) { s.truck->setActive(false); }},
        {"a new object", [](HashScene& s) { s.engine.createObject("Zombie"); }},
        {"saved progress", [](HashScene& s) { s.engine.prefs().setInt("totalcoins", 101); }},
        {"a saved value's type", [](HashScene& s) { s.engine.prefs().setString("totalcoins", "100"); }},
        {"the random source", [](HashScene& s) { s.engine.random().next(); }},
        {"the time scale", [](HashScene& s) { s.engine.time().setTimeScale(0.0f); }},
        {"a listed piece's field", [](HashScene& s) { s.counters->pieces[0].size = 2.0f; }},
    };
    for (const Case& c : cases) {
        // A fresh pair for each case keeps one change from hiding or adding to another.
        HashScene before, after;
        c.change(after);
        EXPECT_NE(before.hash(), after.hash()) << c.what;
    }
}

// A new look (other parts, other colours) is the same game; the object it is drawn on
// still counts.
TEST(StateHash, LeavesOutHowThingsLook) {
    struct Case {
        const char* what;
        std::function<void(HashScene&, Model&)> change;
    };
    const Case cases[] = {
        {"a part's colour", [](HashScene&, Model& m) { m.parts[0].colour.r = 0.1f; }},
        {"one more part", [](HashScene&, Model& m) { m.parts.emplace_back(); }},
    };
    for (const Case& c : cases) {
        HashScene before, after;
        // Both scenes get a model with one part, so the case's change is the only difference
        // between them, and parts[0] exists for the colour case.
        before.truck->addComponent<Model>().parts.resize(1);
        Model& model = after.truck->addComponent<Model>();
        model.parts.resize(1);
        c.change(after, model);
        EXPECT_EQ(before.hash(), after.hash()) << c.what;
        // Moving the truck by a thousandth must still change the hash: leaving out the model must
        // not leave out the object that carries it.
        after.truck->transform().setPosition({0.0f, 0.0f, 0.001f});
        EXPECT_NE(before.hash(), after.hash()) << c.what;
    }
}

// A component only the renderer reads (how loose ground throws dust) is no part of the game's
// state: a scene dressed with one plays the same game.
TEST(StateHash, LeavesOutWhatOnlyTheLookReads) {
    HashScene plain, dressed;
    GroundDust& dust = dressed.engine.createObject("Ground").addComponent<GroundDust>();
    // The plain scene needs the same object, since a new object alone changes the hash. What is
    // left to compare is the GroundDust component, first by its presence and then by a changed
    // value.
    plain.engine.createObject("Ground");
    EXPECT_EQ(plain.hash(), dressed.hash());
    dust.amount = 0.25f;
    EXPECT_EQ(plain.hash(), dressed.hash());
    // The same object with a component the game does read is another state.
    HashScene played;
    played.engine.createObject("Ground").addComponent<Counters>();
    EXPECT_NE(plain.hash(), played.hash());
}

// How a thing is drawn (a surface's material, the quality it is drawn at) is no part of the run.
TEST(StateHash, LeavesOutWhatOnlyChangesTheLook) {
    struct Case {
        const char* what;
        std::function<void(HashScene&)> change;
    };
    // Both values are reported through look(), one directly on the component and one inside a list
    // element. Their neighbours reported through field(), such as TargetCompleted and
    // pieces[0].size, do change the hash in the cases above.
    const Case cases[] = {
        {"a component's look", [](HashScene& s) { s.counters->surface = 7; }},
        {"a listed piece's look", [](HashScene& s) { s.counters->pieces[0].surface = 3; }},
    };
    for (const Case& c : cases) {
        HashScene before, after;
        c.change(after);
        EXPECT_EQ(before.hash(), after.hash()) << c.what;
    }
}

TEST(StateHash, ReadsAsSixteenHexDigits) {
    EXPECT_EQ(StateHash::text(0x0123456789abcdefull), "0123456789abcdef");
    // A small value is padded on the left to the full width: 0xf becomes fifteen zeros and an f.
    EXPECT_EQ(StateHash::text(0xfull), "000000000000000f");
}
