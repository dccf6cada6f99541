/*
 * Measures how far and about which axis the spinning components turn their objects, using an
 * engine stepped in fixed thirtieths of a second. Each test runs one frame first so that the
 * component has started, then records the pose, runs further frames and compares. The turn between
 * two poses is taken from the quaternions, so the checks do not depend on Euler angles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "truck/RotateAround.h"
#include "truck/RotateCam.h"
#include "truck/rotatearoundother.h"
#include "truck/wheelRotate.h"

namespace {

constexpr int64_t ThirtyFps = gh::Time::TicksPerSecond / 30;

// The turn that takes rotation a to rotation b, in world terms: its angle and axis.
void turnBetween(const glm::quat& a, const glm::quat& b, float& degrees, glm::vec3& axis) {
    // Since b = d * a, d is the turn applied in world axes; multiplying in the other order would
    // give it in the object's own axes.
    glm::quat d = glm::normalize(b * glm::inverse(a));
    // A quaternion and its negative are the same rotation. Keeping w positive picks the shorter
    // way round, at most 180 degrees.
    if (d.w < 0.0f) d = -d;
    // Rounding can push w slightly above one, where acos gives NaN.
    degrees = glm::degrees(2.0f * std::acos(std::min(1.0f, d.w)));
    // With no turn at all there is no axis to normalize, so call this only for poses that differ.
    axis = glm::normalize(glm::vec3(d.x, d.y, d.z));
}

}  // namespace

TEST(Spinners, EachTurnsAboutItsAxisAtItsRate) {
    struct Case {
        const char* name;
        std::function<void(gh::GameObject&)> add;
        float degreesPerSecond;
        std::function<glm::vec3(const gh::Transform&)> axis;  // read before the frame
    };
    const Case cases[] = {
        {"RotateCam", [](gh::GameObject& o) { o.addComponent<RotateCam>(); }, 6.0f,
         [](const gh::Transform&) { return glm::vec3(0.0f, 1.0f, 0.0f); }},
        {"RotateAround", [](gh::GameObject& o) { o.addComponent<RotateAround>(); }, 100.0f,
         [](const gh::Transform& t) { return t.up(); }},
        {"wheelRotate", [](gh::GameObject& o) { o.addComponent<wheelRotate>(); }, 200.0f,
         [](const gh::Transform& t) { return t.right(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gh::Engine e;
        e.log().toStderr(false);
        gh::GameObject& o = e.createObject(c.name);
        const glm::vec3 at{3.0f, 1.0f, -2.0f};
        o.transform().setPosition(at);
        o.transform().setEulerAngles({25.0f, 40.0f, -15.0f});  // tilted, so the three axes differ
        c.add(o);
        e.frame(ThirtyFps);  // the first frame starts it and turns it

        const glm::quat before = o.transform().rotation();
        const glm::vec3 axis = c.axis(o.transform());
        e.frame(ThirtyFps);
        float degrees = 0.0f;
        glm::vec3 turnedAbout{0.0f};
        turnBetween(before, o.transform().rotation(), degrees, turnedAbout);
        // One frame is a thirtieth of a second: 6 degrees a second gives 0.2 and 100 gives about
        // 3.33.
        EXPECT_NEAR(degrees, c.degreesPerSecond / 30.0f, 0.01f);  // wheelRotate: about 6.7
        // The absolute value accepts a turn either way round, so this checks the axis but not the
        // direction.
        EXPECT_NEAR(std::abs(glm::dot(turnedAbout, axis)), 1.0f, 1e-4f);
        EXPECT_LT(glm::length(o.transform().position() - at), 1e-4f);

        e.time().setTimeScale(0.0f);
        const glm::quat frozen = o.transform().rotation();
        e.frame(ThirtyFps);
        // Equal rotations have a dot product of 1 or -1, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(o.transform().rotation(), frozen)), 1.0f - 1e-6f);  // frozen time turns nothing
    }
}

TEST(Spinners, TheOtherObjectsSpinCirclesItsCentreAtFortyDegreesASecond) {
    gh::Engine e;
    e.log().toStderr(false);
    gh::GameObject& centre = e.createObject("Centre");
    centre.transform().setPosition({5.0f, 0.0f, 0.0f});
    gh::GameObject& o = e.createObject("Spinner");
    o.transform().setPosition({5.0f, 2.0f, 10.0f});
    o.addComponent<rotatearoundother>().Otherobj = centre;
    e.frame(ThirtyFps);
    const glm::vec3 from = o.transform().position();
    const glm::quat facing = o.transform().rotation();
    // Thirty frames make one second, so the expected angle equals the rate.
    for (int i = 0; i < 30; ++i) e.frame(ThirtyFps);

    const glm::vec3 to = o.transform().position();
    EXPECT_NEAR(to.y, 2.0f, 1e-4f);
    // Height is dropped so that the angle is measured in the horizontal plane. The centre's z is
    // 0, so only x needs shifting.
    const glm::vec3 a = glm::normalize(glm::vec3(from.x - 5.0f, 0.0f, from.z));
    const glm::vec3 b = glm::normalize(glm::vec3(to.x - 5.0f, 0.0f, to.z));
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(a, b))), 40.0f, 0.05f);
    // The spinner began 10 units from the centre in z, and circling must keep that radius.
    EXPECT_NEAR(glm::length(glm::vec3(to.x - 5.0f, 0.0f, to.z)), 10.0f, 1e-3f);
    float degrees = 0.0f;
    glm::vec3 axis{0.0f};
    turnBetween(facing, o.transform().rotation(), degrees, axis);
    // The object turns by the same angle as it circles, so it keeps the same side towards the
    // centre.
    EXPECT_NEAR(degrees, 40.0f, 0.05f);
    EXPECT_NEAR(std::abs(axis.y), 1.0f, 1e-4f);

    e.destroy(centre);
    // The resting place is read after this frame, so only movement in later frames counts.
    e.frame(ThirtyFps);
    const glm::vec3 left = o.transform().position();
    e.frame(ThirtyFps);
    EXPECT_LT(glm::length(o.transform().position() - left), 1e-6f);
}
