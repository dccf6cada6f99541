/*
 * Builds small object trees in a bare Engine and checks the poses their Transforms report. The
 * first tests compare with poses worked out by hand, within a tolerance. The last two run a list
 * of changes over one tree and compare the results exactly with matrices, rotations and scales
 * multiplied up from the local poses by the FromScratch helpers. Entries in those lists start from
 * the state the earlier ones left, so their order is part of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>

#include "platform/core/Engine.h"

using namespace gh;

namespace {

// Compares component by component, so one axis that is off by eps or more fails the whole vector.
void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                        << b.y << "," << b.z;
}

}  // namespace

TEST(Transform, ReparentingKeepsTheWorldPose) {
    Engine e;
    auto& parent = e.createObject("p");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale(glm::vec3(2.0f));
    auto& child = e.createObject("c");
    child.transform().setLocalPosition({1, 2, 3});
    // By default setParent keeps the world pose and works out a new local one. Under a parent at x
    // 10, turned by 90 degrees and doubled in size, the child still stands at (1, 2, 3), and its
    // local scale has to become 0.5 for the world scale to stay 1.
    child.transform().setParent(&parent.transform());
    expectNear(child.transform().position(), {1, 2, 3});
    expectNear(child.transform().lossyScale(), {1, 1, 1});
    child.transform().setParent(nullptr);
    // With no parent the local and world positions are the same, so this shows that the way back
    // lost nothing.
    expectNear(child.transform().localPosition(), {1, 2, 3});
}

TEST(Transform, DirectionsLookAtAndRotateAround) {
    Engine e;
    auto& o = e.createObject("o");
    // An unturned object looks down the negative z axis, with x to its right.
    expectNear(o.transform().forward(), {0, 0, -1});
    expectNear(o.transform().right(), {1, 0, 0});
    o.transform().lookAt({5, 0, 0});
    expectNear(o.transform().forward(), {1, 0, 0});
    o.transform().setLocalPosition({1, 0, 0});
    o.transform().rotateAround({0, 0, 0}, {0, 1, 0}, 90.0f);
    // A positive angle turns counterclockwise seen from the tip of the axis, so 90 degrees about y
    // carries (1, 0, 0) to (0, 0, -1).
    expectNear(o.transform().position(), {0, 0, -1});
}

TEST(Transform, EulerAnglesReadBack) {
    // Several triples of angles can describe one rotation. These keep x between -60 and 60, away
    // from the poles at 90 degrees where y and z can't be told apart, so the same triple can be
    // expected back.
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, -45, 10}, {-60, 170, 0}, {0, 0, 45}};
    Engine e;
    auto& o = e.createObject("o");
    for (const auto& c : cases) {
        o.transform().setEulerAngles(c);
        // The tolerance is ten times the default because these are degrees, up to 170, that went
        // through a rotation and back in floats.
        expectNear(o.transform().eulerAngles(), c, 1e-3f);
    }
}

TEST(Transform, FindByPath) {
    Engine e;
    auto& a = e.createObject("A");
    auto& b = e.createObject("B", &a.transform());
    auto& c = e.createObject("C", &b.transform());
    // Transform::find starts below the object it is called on, so the path leaves out A, while
    // Engine::find takes the path from the root's name.
    EXPECT_EQ(a.transform().find("B/C"), &c.transform());
    EXPECT_EQ(a.transform().find("B/X"), nullptr);
    EXPECT_EQ(e.find("A/B/C"), &c);
    // Switching B off hides C as well, although C's own flag is untouched: neither the full path
    // nor the bare name finds it.
    b.setActive(false);
    EXPECT_EQ(e.find("A/B/C"), nullptr);  // lookups see active objects only
    EXPECT_EQ(e.find("C"), nullptr);
}

TEST(Transform, ReparentingKeepsAMirroredOrShrunkScale) {
    // One parent mirrors, one mirrors and stretches, one shrinks. Under (2, -0.5, 1) a child of
    // world scale (1, 2, 3) needs the local scale (0.5, -4, 3). Scales taken from the lengths of
    // the matrix columns would lose the minus sign.
    const glm::vec3 parentScales[] = {{-1, 1, 1}, {2, -0.5f, 1}, {0.25f, 0.25f, 0.25f}};
    Engine e;
    for (const auto& ps : parentScales) {
        auto& parent = e.createObject("p");
        parent.transform().setLocalScale(ps);
        auto& child = e.createObject("c");
        child.transform().setLocalScale({1, 2, 3});
        child.transform().setParent(&parent.transform());
        expectNear(child.transform().lossyScale(), {1, 2, 3});
    }
}

TEST(Transform, WorldScaleFollowsTheChildsOwnAxesUnderAStretchedParent) {
    Engine e;
    auto& parent = e.createObject("p");
    parent.transform().setLocalScale({2, 1, 1});
    auto& child = e.createObject("c", &parent.transform());
    child.transform().setLocalEulerAngles({0, 90, 0});  // the child's x runs along the parent's z
    // The parent stretches along its x, which is where the child's z axis points after the turn,
    // so the 2 shows up in the child's z.
    expectNear(child.transform().lossyScale(), {1, 1, 2});
    // Re-parenting such a child keeps its size along each of its axes.
    child.transform().setParent(nullptr);
    expectNear(child.transform().localScale(), {1, 1, 2});
    child.transform().setParent(&parent.transform());
    // The stretch is divided out along the child's own axes: its z of 2 lies along the parent's
    // doubled x, and 2 / 2 gives 1. Dividing by the parent's scale axis by axis would give (0.5,
    // 1, 2) instead.
    expectNear(child.transform().localScale(), {1, 1, 1});
}

TEST(Transform, LookAtFacesTheTargetFromUnderATurnedParent) {
    const glm::vec3 targets[] = {{5, 0, 0}, {0, 0, 5}, {1, 2, -3}, {0, 9, 0}, {0, -9, 0}, {-4, -1, 0}};
    Engine e;
    auto& parent = e.createObject("p");
    parent.transform().setLocalPosition({1, 1, 1});
    parent.transform().setLocalEulerAngles({20, 135, -10});
    auto& o = e.createObject("o", &parent.transform());
    o.transform().setLocalPosition({0, 0, -2});
    for (const auto& target : targets) {
        // The target is a world point, so the parent's turn has to be cancelled in the local
        // rotation. Turning doesn't move the object, which is why its position can be read after
        // the call to work out the wanted direction.
        o.transform().lookAt(target);
        expectNear(o.transform().forward(), glm::normalize(target - o.transform().position()));
        // Near the vertical the world's up says little about roll, so directions within about 8
        // degrees of straight up or down skip the check. Elsewhere a level object has a right
        // vector with no y.
        if (std::abs(glm::normalize(target - o.transform().position()).y) < 0.99f) {
            EXPECT_NEAR(o.transform().right().y, 0.0f, 1e-4f);  // no roll against the world's up
        }
    }
}

namespace {

// The world matrix made afresh from the local poses, root first.
glm::mat4 worldFromScratch(const Transform& t) {
    // The grouping is (root * middle) * leaf. Float products are not associative, so another
    // grouping could differ in the last bits, and the tests below compare with ==.
    return t.parent() ? worldFromScratch(*t.parent()) * t.localMatrix() : t.localMatrix();
}

// The world rotation as the product of the local ones, root first.
glm::quat rotationFromScratch(const Transform& t) {
    return t.parent() ? rotationFromScratch(*t.parent()) * t.localRotation() : t.localRotation();
}

// The world scale along the object's own axes, from the two above.
glm::vec3 scaleFromScratch(const Transform& t) {
    // A root's scale is returned as it is, since passing it through a rotation and its inverse
    // would add rounding that the exact comparison would see.
    if (!t.parent()) return t.localScale();
    // Taking the world rotation out of the world matrix leaves the scale along the object's own
    // axes on the diagonal. Under a parent scaled (2, 1, 1), a child turned 90 degrees about y
    // gets (1, 1, 2). Shear lands off the diagonal and is ignored.
    const glm::mat3 own = glm::mat3_cast(glm::inverse(rotationFromScratch(t))) * glm::mat3(worldFromScratch(t));
    return {own[0][0], own[1][1], own[2][2]};
}

}  // namespace

TEST(Transform, WorldPoseFollowsEveryChangeAlongTheChain) {
    Engine e;
    auto& a = e.createObject("A");
    auto& b = e.createObject("B", &a.transform());
    auto& c = e.createObject("C", &b.transform());
    auto& other = e.createObject("Other");
    other.transform().setLocalPosition({-4, 1, 2});
    Transform& ta = a.transform();
    Transform& tb = b.transform();
    Transform& tc = c.transform();
    tb.setLocalPosition({0, 1, 0});
    tc.setLocalPosition({0, 0, -2});
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The changes add up. For instance "old parent moved" checks that B no longer follows A, which
    // means something because an earlier entry put B under Other.
    const Case cases[] = {
        {"nothing", [] {}},
        {"root moved", [&] { ta.setLocalPosition({3, 0, 1}); }},
        {"root turned", [&] { ta.setLocalEulerAngles({0, 90, 0}); }},
        {"root scaled", [&] { ta.setLocalScale({2, 1, 0.5f}); }},
        {"middle moved", [&] { tb.setLocalPosition(tb.localPosition() + glm::vec3(1.5f, 0, 0)); }},
        {"middle turned", [&] { tb.setLocalRotation(glm::angleAxis(0.3f, glm::vec3(1, 0, 0))); }},
        {"leaf moved", [&] { tc.setLocalPosition({1, 1, 1}); }},
        {"leaf placed in the world", [&] { tc.setPosition({5, 6, 7}); }},
        {"root moved after a read", [&] { ta.setLocalPosition({3, -2, 1}); }},
        {"root turned after a read", [&] { ta.setLocalRotation(glm::angleAxis(-1.1f, glm::vec3(0, 0, 1))); }},
        {"leaf turned", [&] { tc.rotate({0, 1, 0}, 25.0f); }},
        {"zero made negative", [&] { ta.setLocalPosition({3, -2, -0.0f}); }},
        {"middle under another parent", [&] { tb.setParent(&other.transform()); }},
        {"new parent moved", [&] { other.transform().setLocalPosition({9, 1, 2}); }},
        {"old parent moved", [&] { ta.setLocalPosition({-9, -2, -0.0f}); }},
        {"middle back to the root", [&] { tb.setParent(nullptr); }},
        {"middle moved as a root", [&] { tb.setLocalPosition({0, 0, 4}); }},
        {"middle under the root, local pose kept", [&] { tb.setParent(&ta, false); }},
        {"middle loose again, local pose kept", [&] { tb.setParent(nullptr, false); }},
    };
    for (const Case& k : cases) {
        k.apply();
        // Reading all four objects after a change means the next change meets poses that were just
        // read, so a kept value that isn't renewed shows up here. The test below covers reads of
        // one object at a time.
        for (const Transform* t : {&ta, &tb, &tc, &other.transform()}) {
            const glm::mat4 want = worldFromScratch(*t);
            EXPECT_EQ(t->localToWorld(), want) << k.change << ": " << t->gameObject().name;
            EXPECT_EQ(t->worldToLocal(), glm::inverse(want)) << k.change << ": " << t->gameObject().name;
            // The position is worked out from the parent's matrix and the local position, as
            // rounding along another route could differ in the last bit. A root's position is its
            // local one unchanged.
            const glm::vec3 at = t->parent() ? glm::vec3(worldFromScratch(*t->parent()) * glm::vec4(t->localPosition(), 1))
                                             : t->localPosition();
            EXPECT_EQ(t->position(), at) << k.change << ": " << t->gameObject().name;
            // Kept, yet to the bit what walking the chain gives, which the pose's users rely on.
            EXPECT_EQ(t->rotation(), rotationFromScratch(*t)) << k.change << ": " << t->gameObject().name;
            EXPECT_EQ(t->forward(), rotationFromScratch(*t) * glm::vec3(0, 0, -1)) << k.change << ": " << t->gameObject().name;
            EXPECT_EQ(t->lossyScale(), scaleFromScratch(*t)) << k.change << ": " << t->gameObject().name;
        }
    }
}

TEST(Transform, PosesReadPartWayDownTheChainStillFollowLaterChanges) {
    // Each step changes one pose, then reads one object only, so the others are left stale for a
    // while and must still come out right when read later.
    Engine e;
    auto& a = e.createObject("A");
    auto& b = e.createObject("B", &a.transform());
    auto& c = e.createObject("C", &b.transform());
    auto& d = e.createObject("D", &b.transform());
    Transform& ta = a.transform();
    Transform& tb = b.transform();
    Transform& tc = c.transform();
    Transform& td = d.transform();
    struct Step {
        const char* change;
        std::function<void()> apply;
        const Transform* read;
        bool positionOnly = false;  // the world position is kept apart from the matrix
    };
    // "root moved again" changes A and reads C; the next step changes nothing and reads D, which
    // must also show A at x 4. A stale mark cleared for the whole branch when C was read would
    // leave D behind.
    const Step steps[] = {
        {"leaf moved", [&] { tc.setLocalPosition({0, 0, -2}); }, &tc},
        {"root moved", [&] { ta.setLocalPosition({3, 0, 1}); }, &ta},
        {"root moved again", [&] { ta.setLocalPosition({4, 0, 1}); }, &tc},
        {"sibling read after its parent's earlier move", [] {}, &td},
        {"middle turned", [&] { tb.setLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0))); }, &tb},
        {"root scaled, middle already read", [&] { ta.setLocalScale({2, 1, 1}); }, &tb},
        {"leaf read after both moves above it", [] {}, &tc},
        {"middle placed in the world", [&] { tb.setPosition({1, 1, 1}); }, &td},
        {"leaf turned while the root is stale", [&] { ta.rotate({0, 0, 1}, 30.0f); tc.rotate({1, 0, 0}, 10.0f); }, &tc},
        {"sibling read last", [] {}, &td},
        {"sibling moved to the root", [&] { td.setParent(&ta); }, &td},
        {"middle moved, sibling no longer under it", [&] { tb.setLocalPosition({0, 5, 0}); }, &td},
        {"root moved, middle read by its position only", [&] { ta.setLocalPosition({4, 2, 1}); }, &tb, true},
        {"middle turned after that read", [&] { tb.setLocalRotation(glm::angleAxis(-0.4f, glm::vec3(0, 1, 0))); }, &tc},
        {"root turned, middle read by its position only", [&] { ta.rotate({0, 1, 0}, 15.0f); }, &tb, true},
        {"root moved again, leaf read by its position only", [&] { ta.setLocalPosition({-1, 2, 1}); }, &tc, true},
        {"leaf read whole after those", [] {}, &tc},
    };
    for (const Step& s : steps) {
        s.apply();
        if (s.positionOnly) {
            // A step marked positionOnly must read an object that has a parent, as parent() is
            // dereferenced here without a check. B and C have one whenever they are read this way.
            const glm::vec3 want = glm::vec3(worldFromScratch(*s.read->parent()) * glm::vec4(s.read->localPosition(), 1));
            EXPECT_EQ(s.read->position(), want) << s.change << ": " << s.read->gameObject().name;
            // Stops before the matrix is read: that read could bring the kept matrix up to date
            // and hide a mistake the following steps are there to catch.
            continue;
        }
        EXPECT_EQ(s.read->localToWorld(), worldFromScratch(*s.read)) << s.change << ": " << s.read->gameObject().name;
        EXPECT_EQ(s.read->rotation(), rotationFromScratch(*s.read)) << s.change << ": " << s.read->gameObject().name;
        EXPECT_EQ(s.read->lossyScale(), scaleFromScratch(*s.read)) << s.change << ": " << s.read->gameObject().name;
    }
}
