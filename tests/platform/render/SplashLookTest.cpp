// A zombie's splash and a kill's coins as drawn: drops fly up and land as spots within the
// splash's life, a death throws more than a hit, and the coins go from the kill to the counter.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/BillboardBatch.h"
#include "platform/render/CameraView.h"
#include "platform/render/CoinFlightLook.h"
#include "platform/render/SplashLook.h"

namespace gh {
namespace {

// Gives splashes and coin flights made-up start times and checks what would be drawn at chosen
// later moments, with no renderer. A Zombie takes a splash, SplashLook::add turns it into
// billboards for the moment asked, and the tests read the batch's quads and vertices.
// CoinFlightLook::add likewise fills a list of discs between two points.
class Zombie : public SplashEmitter {
public:
    using SplashEmitter::emitCoins;
    using SplashEmitter::emitSplash;
};

// It starts 1.1 above its floor, so a rise and a landing can be told apart.
Splash at(double time, bool death) {
    Splash s;
    s.position = glm::vec3(0.0f, 1.1f, 0.0f);
    s.floor = 0.0f;
    s.push = glm::vec3(0.0f, 0.0f, -1.0f);
    s.time = time;
    s.death = death;
    return s;
}

// A new batch for each call, so the count is that moment's alone and 0 means nothing shows.
int quadsAt(const Zombie& z, double now, float amount = 1.0f) {
    BillboardBatch batch;
    SplashLook::add(batch, z, CameraView{}, now, amount);
    return batch.quadCount();
}

TEST(SplashLook, DrawsOnlyWhileYoungADeathMoreThanAHit) {
    Zombie hit, death;
    hit.emitSplash(at(10.0, false));
    death.emitSplash(at(10.0, true));
    // Both are thrown at 10.0. The third row needs a death to outlast a hit by more than 0.05 s.
    struct Case {
        double now;
        bool hitShows, deathShows;
    } cases[] = {
        {9.9, false, false},  // not yet thrown
        {10.05, true, true},
        {10.0 + SplashLook::HitSeconds + 0.05, false, true},
        {10.0 + SplashLook::DeathSeconds + 0.05, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quadsAt(hit, c.now) > 0, c.hitShows) << c.now;
        EXPECT_EQ(quadsAt(death, c.now) > 0, c.deathShows) << c.now;
    }
    EXPECT_GT(quadsAt(death, 10.05), quadsAt(hit, 10.05));
    EXPECT_LT(quadsAt(death, 10.05, 0.25f), quadsAt(death, 10.05) / 2) << "the quality setting thins the drops";
}

TEST(SplashLook, DropsRiseThenLieOnTheFloorInTheSplashColour) {
    Zombie z;
    Splash s = at(0.0, false);
    // Green is well above red, so comparing the two below shows whether the drops took this
    // colour.
    s.colour = glm::vec4(0.4f, 0.85f, 0.15f, 0.95f);
    z.emitSplash(s);
    BillboardBatch early, late;
    SplashLook::add(early, z, CameraView{}, 0.2, 1.0f);
    // Just before the splash ends, when every drop must be down.
    SplashLook::add(late, z, CameraView{}, SplashLook::HitSeconds - 0.05, 1.0f);
    float highest = 0.0f;
    for (const auto& v : early.vertices()) highest = std::max(highest, v.position.y);
    EXPECT_GT(highest, s.position.y + 0.3f) << "thrown up over the body";
    for (const auto& v : late.vertices()) {
        EXPECT_NEAR(v.position.y, s.floor, 0.05f) << "landed";
        EXPECT_GT(v.colour.g, v.colour.r) << "a blaster's green";
    }
}

TEST(CoinFlightLook, CoinsLeaveTheKillAndArriveAtTheCounter) {
    // A reward of 0 still sends one coin, and a huge one stops at MostCoins.
    struct Case {
        int reward, coins;
    } cases[] = {{0, 1}, {50, 1}, {200, 3}, {500, 6}, {100000, CoinFlightLook::MostCoins}};
    for (const Case& c : cases) EXPECT_EQ(CoinFlightLook::coinsFor(c.reward), c.coins) << c.reward;

    CoinFlight f;
    f.time = 3.0;
    f.coins = 200;
    const glm::vec2 from(640, 300), to(100, 680);
    auto discs = [&](double now) {
        std::vector<CoinDisc> out;
        CoinFlightLook::add(out, f, from, to, now, 1.0f);
        return out;
    };
    // Just after the start and just before the end, so the distances below allow for a coin
    // slightly on its way.
    const std::vector<CoinDisc> start = discs(3.01), end = discs(3.0 + CoinFlightLook::totalSeconds(200) - 0.01);
    ASSERT_FALSE(start.empty());
    EXPECT_LT(glm::distance(start.front().centre, from), 60.0f);
    ASSERT_FALSE(end.empty());
    // The last disc is measured here, the first one at the start.
    EXPECT_LT(glm::distance(end.back().centre, to), 20.0f);
    EXPECT_TRUE(discs(2.9).empty());
    EXPECT_TRUE(discs(3.0 + CoinFlightLook::totalSeconds(200) + 0.01).empty());
}

}  // namespace
}  // namespace gh
