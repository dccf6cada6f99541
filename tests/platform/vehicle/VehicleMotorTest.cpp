/*
 * Tests VehicleMotor alone, without an engine or physics. The calls take a speed in km/h and an
 * input from 0 to 1 and return a force; they also select the gear, so gear() is read after a force
 * call.
 */
#include <gtest/gtest.h>

#include "platform/vehicle/VehicleMotor.h"

namespace gh::test {

TEST(VehicleMotorTest, PicksTheGearForTheSpeed) {
    struct Case {
        float kmh;
        int gear;
    };
    // A gear's limit belongs to the next gear: 21.9 is still first, 22 is second. Past the last
    // limit the gear stays at 5.
    const Case cases[] = {{0, 1}, {21.9f, 1}, {22, 2}, {57, 3}, {74, 4}, {89, 5}, {200, 5}};
    for (const Case& c : cases) {
        // A new motor per case keeps an earlier gear from affecting the result.
        VehicleMotor m;
        m.forwardForce(c.kmh, 1.0f, false);
        EXPECT_EQ(m.gear(), c.gear) << c.kmh << " km/h";
    }
}

TEST(VehicleMotorTest, PullFallsWithEachGearAndVanishesAtTheTopSpeed) {
    VehicleMotor m;
    float last = m.forwardForce(5.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(last, m.maxForce);
    for (float kmh : {30.0f, 50.0f, 70.0f, 80.0f}) {
        const float f = m.forwardForce(kmh, 1.0f, false);
        EXPECT_LT(f, last) << kmh;
        EXPECT_GT(f, 0.0f) << kmh;
        last = f;
    }
    EXPECT_EQ(m.forwardForce(m.topSpeedKmh(), 1.0f, false), 0.0f);
    EXPECT_FLOAT_EQ(m.forwardForce(5.0f, 0.5f, false), 0.5f * m.maxForce);
    EXPECT_EQ(m.forwardForce(5.0f, 0.0f, false), 0.0f);
}

TEST(VehicleMotorTest, NitroPullsHarderAndRaisesTheLimit) {
    VehicleMotor m;
    EXPECT_FLOAT_EQ(m.forwardForce(5.0f, 1.0f, true), m.maxForce * m.nitroMultiplier);
    EXPECT_GT(m.forwardForce(m.topSpeedKmh(), 1.0f, true), 0.0f);
    EXPECT_EQ(m.forwardForce(m.nitroTopSpeedKmh, 1.0f, true), 0.0f);
}

TEST(VehicleMotorTest, ReverseIsItsOwnGearWithItsOwnLimit) {
    VehicleMotor m;
    EXPECT_GT(m.reverseForce(0.0f, 1.0f), 0.0f);
    // Gear 0 stands for reverse. Its speed is passed as a positive number, as the limit check
    // below shows.
    EXPECT_EQ(m.gear(), 0);
    EXPECT_EQ(m.reverseForce(m.reverseTopSpeedKmh, 1.0f), 0.0f);
}

}  // namespace gh::test
