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

TEST(StallWatch, WatchesAfreshAfterEachStall) {
    AutopilotSettings settings;
    StallWatch w(settings);
    const auto parked = [](float) { return glm::vec3(0); };
    ASSERT_GE(stallAfter(w, parked, 2 * settings.stallSeconds), 0.0f);
    // Still there: another stall, a whole watch later, not at once.
    EXPECT_GE(stallAfter(w, parked, 2 * settings.stallSeconds), settings.stallSeconds - 2 * Frame);
}
