// What wheels leave behind: dust only from loose ground, more with speed and slip; tyre marks
// only under sliding wheels, broken where a wheel leaves the ground, fading out; and the driving
// effects stand still while time is frozen.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/BillboardBatch.h"
#include "platform/render/CameraView.h"
#include "platform/render/DrivingEffects.h"
#include "platform/render/TyreMarks.h"
#include "platform/render/WheelDust.h"

namespace gh {
namespace {

const glm::vec4 Sand{0.9f, 0.8f, 0.6f, 0.5f};

WheelTouch rolling(float kmh, float slip, const glm::vec4& dust = Sand, glm::vec3 at = glm::vec3(0.0f)) {
    WheelTouch t;
    t.point = at;
    t.velocity = glm::vec3(0.0f, 0.0f, -kmh / 3.6f);
    t.slip = slip;
    t.dust = dust;
    t.dustAmount = dust.a > 0.0f ? 1.0f : 0.0f;
    return t;
}

// The puffs one wheel throws in a second, a frame at a time.
int puffsInASecond(const WheelTouch& t, float amount = 1.0f) {
    WheelDust dust;
    for (int i = 0; i < 60; ++i) dust.emit(t, 0, 1.0f / 60.0f, amount);
    return dust.liveCount();
}

TEST(WheelDust, ThrowsMoreTheFasterAndTheMoreTheWheelSlides) {
    struct Case {
        const char* what;
        WheelTouch touch;
        int least, most;
    } cases[] = {
        {"standing still", rolling(0.0f, 0.0f), 0, 0},
        {"firm ground, fast and sliding", rolling(80.0f, 1.0f, glm::vec4(0.0f)), 0, 0},
        {"a crawl", rolling(5.0f, 0.0f), 2, 6},
        {"cruising", rolling(50.0f, 0.0f), 20, 35},
        {"cruising and sliding", rolling(50.0f, 1.0f), 60, WheelDust::MaxPuffs},
    };
    for (const Case& c : cases) {
        const int n = puffsInASecond(c.touch);
        EXPECT_GE(n, c.least) << c.what;
        EXPECT_LE(n, c.most) << c.what;
    }
    EXPECT_EQ(puffsInASecond(rolling(50.0f, 1.0f), 0.0f), 0) << "the quality setting turned dust off";
    EXPECT_LT(puffsInASecond(rolling(50.0f, 0.0f), 0.25f), puffsInASecond(rolling(50.0f, 0.0f)) / 2);
}

TEST(WheelDust, PuffsRiseFadeNearTheCameraAndAreGoneWithinTheirLife) {
    WheelDust dust;
    dust.emit(rolling(60.0f, 0.5f), 0, 0.2f, 1.0f);
    ASSERT_GT(dust.liveCount(), 0);
    const float startY = dust.puffs()[0].position.y;
    dust.step(0.3f);
    EXPECT_GT(dust.puffs()[0].position.y, startY);
    CameraView away;
    away.position = glm::vec3(0.0f, 2.0f, 10.0f);
    BillboardBatch batch;
    dust.addQuads(batch, away);
    EXPECT_EQ(batch.quadCount(), dust.liveCount());
    // Puffs blown onto the camera fade out instead of filling the screen.
    CameraView inTheDust;
    inTheDust.position = dust.puffs()[0].position;
    BillboardBatch close;
    dust.addQuads(close, inTheDust);
    EXPECT_LT(close.quadCount(), batch.quadCount());
    for (int i = 0; i < 20; ++i) dust.step(0.1f);
    EXPECT_EQ(dust.liveCount(), 0);
}

// One wheel driven along -z at `speed` m/s for `seconds`, a frame at a time, sliding by `slip`.
void drive(TyreMarks& marks, double& now, float seconds, float slip, bool onGround = true, float speed = 10.0f) {
    for (int i = 0; i < int(seconds * 60.0f); ++i) {
        now += 1.0 / 60.0;
        const WheelTouch t = rolling(3.6f * speed, slip, Sand, glm::vec3(0.0f, 0.0f, float(-speed * now)));
        marks.follow(0, onGround ? &t : nullptr, now);
    }
}

TEST(TyreMarks, OnlyASlidingWheelMarksAndItsMarkRunsUnbroken) {
    TyreMarks marks;
    double now = 0.0;
    drive(marks, now, 1.0f, 0.1f);
    EXPECT_EQ(marks.liveCount(now), 0) << "rolling with grip leaves nothing";
    drive(marks, now, 1.0f, 0.8f);
    const int n = marks.liveCount(now);
    EXPECT_GE(n, 25);  // 10 m in pieces of at least 0.3 m
    // Each piece starts where the one before it ended.
    const auto& s = marks.segments();
    for (int i = 1; i < n; ++i) EXPECT_LT(glm::distance(s[size_t(i)].from, s[size_t(i - 1)].to), 1e-4f) << i;
    BillboardBatch batch;
    marks.addQuads(batch, now);
    EXPECT_EQ(batch.quadCount(), n);
}

TEST(TyreMarks, AJumpBreaksTheMarkAndOldMarksFadeAway) {
    TyreMarks marks;
    double now = 0.0;
    drive(marks, now, 0.5f, 0.8f);
    const int before = marks.liveCount(now);
    drive(marks, now, 0.5f, 0.8f, false);  // in the air for 5 m
    drive(marks, now, 0.5f, 0.8f);
    const auto& s = marks.segments();
    for (int i = 0; i < marks.liveCount(now); ++i)
        EXPECT_LT(glm::distance(s[size_t(i)].from, s[size_t(i)].to), 1.0f) << "no piece spans the jump: " << i;
    EXPECT_GT(marks.liveCount(now), before);
    BillboardBatch young, old;
    marks.addQuads(young, now);
    marks.addQuads(old, now + 0.9 * TyreMarks::Seconds);
    EXPECT_LT(old.vertices()[0].colour.a, 0.5f * young.vertices()[0].colour.a);
    EXPECT_EQ(marks.liveCount(now + TyreMarks::Seconds + 2.0), 0);
}

TEST(TyreMarks, AFullRingDropsTheOldestPieces) {
    TyreMarks marks;
    double now = 0.0;
    drive(marks, now, 8.0f, 1.0f, true, 30.0f);  // 240 m within a mark's life: more pieces than the ring holds
    EXPECT_EQ(marks.liveCount(now), TyreMarks::MaxSegments);
}

// A truck standing on sand, its one wheel given by the test.
class OneWheel : public DrivingEffects {
public:
    WheelTouch touch = rolling(0.0f, 0.0f);
    bool onGround = true;
    bool nitro = false;
    void wheelsNow(Wheels& out) const override {
        out.count = 1;
        out.touch[0] = touch;
        out.onGround[0] = onGround;
    }
    void burningExhausts(Exhausts& out) const override {
        out.count = nitro ? 1 : 0;
        out.pipe[0] = {glm::vec3(0.0f, 0.5f, 2.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    }
};

TEST(DrivingEffects, NothingIsKeptUntilDrawnAndFrozenTimeChangesNothing) {
    OneWheel truck;
    EXPECT_EQ(truck.dust(), nullptr) << "a vehicle never drawn keeps no effects";
    truck.touch = rolling(50.0f, 1.0f);
    truck.catchUp(1.0, 1.0f);
    for (int i = 1; i <= 30; ++i) {
        truck.touch.point.z = -10.0f * float(i) / 60.0f;
        truck.catchUp(1.0 + i / 60.0, 1.0f);
    }
    ASSERT_TRUE(truck.dust());
    const int puffs = truck.dust()->liveCount(), marks = truck.marks()->liveCount(1.5);
    EXPECT_GT(puffs, 0);
    EXPECT_GT(marks, 0);
    BillboardBatch before;
    truck.addQuads(before, CameraView{}, 1.5);
    for (int i = 0; i < 10; ++i) truck.catchUp(1.5, 1.0f);  // a panel over the level
    BillboardBatch after;
    truck.addQuads(after, CameraView{}, 1.5);
    ASSERT_EQ(before.vertices().size(), after.vertices().size());
    for (size_t i = 0; i < before.vertices().size(); ++i)
        EXPECT_EQ(before.vertices()[i].position, after.vertices()[i].position) << i;
}

TEST(DrivingEffects, TheNitroFlameBurnsBehindTheExhaustOnlyWhileTheNitroBurns) {
    OneWheel truck;
    BillboardBatch off;
    truck.addQuads(off, CameraView{}, 2.0);
    EXPECT_EQ(off.quadCount(), 0);
    truck.nitro = true;
    BillboardBatch on;
    truck.addQuads(on, CameraView{}, 2.0);
    EXPECT_EQ(on.quadCount(), NitroFlame::Tongues + 1);
    // Every tongue lies behind the pipe (z 2, blowing to +z), within the flame's reach.
    for (const BillboardBatch::Vertex& v : on.vertices()) {
        EXPECT_GT(v.position.z, 2.0f - 0.5f);
        EXPECT_LT(v.position.z, 2.0f + NitroFlame::Length + 0.5f);
    }
}

}  // namespace
}  // namespace gh
