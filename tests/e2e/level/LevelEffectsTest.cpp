// What the effects take from a real level, headless: a walker run over by the real truck
// records a splash of its kind thrown away from the truck and, dying, sends its reward to the
// coin counter; the truck's wheels read the dust of loose ground and its exhausts burn only on
// nitro; and no effect is kept where nothing is drawn.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "platform/input/Input.h"
#include "platform/render/GroundDust.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/Vehicle.h"
#include "support/RealLevel.h"
#include "zombies/Enemy.h"
#include "zombies/ZombieSplash.h"

using namespace gh;

namespace {

// Gets the Vehicle that sits on the same object as the active controller. It is null before a
// level has a truck in play, or if that object carries no Vehicle, so call it after play.start and
// assert on the result.
Vehicle* truckInPlay() {
    VehicleController* c = VehicleController::active.get();
    return c ? c->gameObject().getComponent<Vehicle>() : nullptr;
}

}  // namespace

TEST(LevelEffects, AWalkerRunOverSplashesAwayFromTheTruckAndSendsItsCoinsToTheCounter) {
    test::RealLevel play;
    ASSERT_TRUE(play.start(1)) << play.error();
    Vehicle* truck = truckInPlay();
    ASSERT_TRUE(truck);
    // Taken before the drive. The controls below hold throttle without steering, so this starting
    // heading still stands for the way the truck drove when the splash is checked.
    const glm::vec3 forward = truck->transform().forward();
    GameObject* walker = play.engine.instantiate("zombies/Walker", truck->transform().position() + forward * 20.0f,
                                                 glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(walker);
    play.frames(1);
    Enemy* zombie = walker->getComponent<Enemy>();
    ASSERT_TRUE(zombie);
    zombie->healthValue = 1.0f;  // one hit of truck 1 kills it

    DrivingControls flatOut;
    flatOut.throttle = 1.0f;
    // The hold and the loop share one limit of 300 frames, so the throttle lasts for the whole
    // wait. The loop ends on the frame that finds the walker dead.
    play.engine.input().scripted().hold(flatOut, 5 * 60);
    for (int frame = 0; frame < 5 * 60 && !zombie->isdead; ++frame) play.frames(1);
    ASSERT_TRUE(zombie->isdead) << "the truck should have run the walker over";

    const auto& splashes = zombie->splashes();
    // Stops the test here on any other count, as both entries are indexed below and their order
    // matters: the hit first, the death second.
    ASSERT_EQ(splashes.count(), 2u) << "the hit, then the death";
    const Splash& hit = splashes.items()[0];
    EXPECT_FALSE(hit.death);
    EXPECT_TRUE(splashes.items()[1].death);
    EXPECT_EQ(hit.colour, ZombieSplash::colourOf(ZombieType::NormalEnenmy));
    // The dot product measures the push along the heading: a sideways push gives about 0, and one
    // back at the truck is negative.
    EXPECT_GT(glm::dot(hit.push, forward), 0.7f) << "thrown the way the truck drove";
    EXPECT_GT(hit.position.y, hit.floor + 1.0f);

    ASSERT_EQ(zombie->coinFlights().count(), 1u);
    const CoinFlight& coins = zombie->coinFlights().items()[0];
    ASSERT_TRUE(GameManager::instance && GameManager::instance->CoinsText);
    EXPECT_EQ(coins.coins, 200);
    // Compares addresses: the coins must fly to the very object that holds CoinsText, not to
    // another counter showing the same text.
    EXPECT_EQ(coins.counter.get(), &GameManager::instance->CoinsText->gameObject());
    EXPECT_EQ(truck->dust(), nullptr) << "nothing drew the truck, so it keeps no dust";
}

TEST(LevelEffects, TheWheelsReadTheDustOfLooseGroundAndNoneOnAsphalt) {
    struct Case {
        int level;
        const char* scene;
        bool loose;
    } cases[] = {{1, "Theme1", false}, {13, "Theme2", true}, {8, "Theme3", true}, {3, "Theme6", false}};
    for (const Case& c : cases) {
        // Built anew for each case, so nothing from one theme's level carries over to the next.
        test::RealLevel play;
        ASSERT_TRUE(play.start(c.level, 1, c.scene)) << play.error();
        play.frames(60);
        Vehicle* truck = truckInPlay();
        ASSERT_TRUE(truck) << c.scene;
        DrivingEffects::Wheels w;
        truck->wheelsNow(w);
        ASSERT_EQ(w.count, 4) << c.scene;
        for (int i = 0; i < w.count; ++i) {
            ASSERT_TRUE(w.onGround[size_t(i)]) << c.scene << " wheel " << i;
            // Compares two booleans, so it fails both ways: a dust alpha of 0.2 fails on Theme1,
            // and an alpha of 0 fails on Theme2.
            EXPECT_EQ(w.touch[size_t(i)].dust.a > 0.0f, c.loose) << c.scene << " wheel " << i;
            EXPECT_LT(w.touch[size_t(i)].slip, 0.3f) << c.scene << ": standing, not sliding";
        }
    }
}

TEST(LevelEffects, TheExhaustsBurnBehindTheTruckOnlyOnNitro) {
    test::RealLevel play;
    ASSERT_TRUE(play.start(1)) << play.error();
    Vehicle* truck = truckInPlay();
    ASSERT_TRUE(truck);
    DrivingEffects::Exhausts e;
    // Read before any nitro is held, so exhausts that burn all the time would fail here.
    truck->burningExhausts(e);
    EXPECT_EQ(e.count, 0);
    DrivingControls nitro;
    nitro.nitro = true;
    // Held for 30 frames while only 10 are played, so nitro is still on when the exhausts are read
    // again.
    play.engine.input().scripted().hold(nitro, 30);
    play.frames(10);
    truck->burningExhausts(e);
    ASSERT_EQ(e.count, 2);
    for (int i = 0; i < e.count; ++i) {
        // Runs from the truck's origin to the pipe. Its dot product with forward is negative
        // behind the origin, so a pipe 2 back gives -2 and passes the -1.5 limit.
        const glm::vec3 back = e.pipe[size_t(i)].position - truck->transform().position();
        EXPECT_LT(glm::dot(back, truck->transform().forward()), -1.5f) << "at the tail";
        EXPECT_LT(glm::dot(e.pipe[size_t(i)].direction, truck->transform().forward()), -0.9f) << "blowing back";
    }
}

TEST(LevelEffects, AHandbrakeTurnSlidesTheWheelsAStraightRunDoesNot) {
    test::RealLevel play;
    ASSERT_TRUE(play.start(1)) << play.error();
    Vehicle* truck = truckInPlay();
    ASSERT_TRUE(truck);
    // Holds the controls for the given frames and returns the largest slip of a wheel on the
    // ground in that time; wheels in the air are skipped. Calls continue the same drive, so each
    // starts at the speed the last one left.
    auto mostSlip = [&](const DrivingControls& c, int frames) {
        play.engine.input().scripted().hold(c, frames);
        float most = 0.0f;
        for (int i = 0; i < frames; ++i) {
            play.frames(1);
            DrivingEffects::Wheels w;
            truck->wheelsNow(w);
            for (int k = 0; k < w.count; ++k)
                if (w.onGround[size_t(k)]) most = std::max(most, w.touch[size_t(k)].slip);
        }
        return most;
    };
    DrivingControls straight;
    straight.throttle = 1.0f;
    mostSlip(straight, 60);  // off the line, where the tyres may spin
    EXPECT_LT(mostSlip(straight, 60), TyreMarks::SlipFrom) << "rolling straight leaves no marks";
    DrivingControls turn;
    turn.throttle = 1.0f;
    turn.steer = -1.0f;
    turn.handbrake = true;
    // Must come after the two straight runs: their 120 frames of throttle give the truck the speed
    // it slides with.
    EXPECT_GT(mostSlip(turn, 40), 0.6f) << "the locked rear wheels slide round";
}
