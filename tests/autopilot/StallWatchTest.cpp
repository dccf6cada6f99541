#include <gtest/gtest.h>

#include <cmath>

#include "autopilot/StallWatch.h"

using namespace gh;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Seconds until the watch calls a stall with the truck at `where(t)`; -1 when it never does in `seconds`.
template <class Where>
float stallAfter(StallWatch& w, Where where, float seconds, bool resting = false) {
    for (float t = 0.0f; t < seconds; t += Frame)
        if (w.stalled(where(t), resting, Frame)) return t;
    return -1.0f;
}

}  // namespace

TEST(StallWatch, CallsAStallOnlyWhenTheTruckGoesNowhere) {
    AutopilotSettings settings;
    struct Case {
        const char* what;
        glm::vec3 (*where)(float);
        bool resting;
        bool stalls;
    };
    const Case cases[] = {
        {"parked against a wall", [](float) { return glm::vec3(5, 1, 5); }, false, true},
        // Nose to the wall, a short reverse, back to the wall: 3 m back and forth.
        {"rocking between a wall and a short reverse", [](float t) { return glm::vec3(1.5f * std::sin(t * 2.0f), 1, 0); },
         false, true},
        {"driving on at 20 km/h", [](float t) { return glm::vec3(0, 1, -5.5f * t); }, false, false},
        {"circling a walker 10 m off", [](float t) { return glm::vec3(10 * std::cos(t * 0.45f), 1, 10 * std::sin(t * 0.45f)); },
         false, false},
        {"standing on purpose, waiting for a walker", [](float) { return glm::vec3(5, 1, 5); }, true, false},
    };
    for (const Case& c : cases) {
        StallWatch w(settings);
        const float at = stallAfter(w, c.where, 4 * settings.stallSeconds, c.resting);
        if (!c.stalls) {
            EXPECT_LT(at, 0.0f) << c.what;
            continue;
        }
        EXPECT_GE(at, settings.stallSeconds - 2 * Frame) << c.what;
        EXPECT_LE(at, settings.stallSeconds + 2 * Frame) << c.what << ": within a few seconds";
    }
}

TEST(StallWatch, WaitingInOnePlaceForAWalkerThatNeverStaysUpIsAStallInTheEnd) {
    AutopilotSettings settings;
    const glm::vec3 here(5, 1, 5);
    struct Case {
        const char* what;
        float upEvery, upFor;  // seconds: the walker stands for upFor, every upEvery
        bool stalls;
    };
    const Case cases[] = {
        // Knocked down again by the truck's touches, up for a moment now and then.
        {"kept down by the truck", 1.5f, 0.3f, true},
        {"kept down for good", 1e9f, 0.0f, true},
        // Up and hit again, over a few hits in one place: short of the stay's limit.
        {"taking five hits", 4.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        StallWatch w(settings);
        const float seconds = c.stalls ? 2 * settings.stayedSeconds : 5 * 4.0f;
        float at = -1.0f;
        for (float t = 0.0f; t < seconds && at < 0.0f; t += Frame) {
            const bool resting = std::fmod(t, c.upEvery) >= c.upFor;
            if (w.stalled(here, resting, Frame)) at = t;
        }
        if (!c.stalls) {
            EXPECT_LT(at, 0.0f) << c.what;
            continue;
        }
        EXPECT_NEAR(at, settings.stayedSeconds, 2 * Frame) << c.what;
    }
}

TEST(StallWatch, WatchesAfreshAfterEachStall) {
    AutopilotSettings settings;
    StallWatch w(settings);
    const auto parked = [](float) { return glm::vec3(0); };
    ASSERT_GE(stallAfter(w, parked, 2 * settings.stallSeconds), 0.0f);
    // Still there: another stall, a whole watch later, not at once.
    EXPECT_GE(stallAfter(w, parked, 2 * settings.stallSeconds), settings.stallSeconds - 2 * Frame);
}
