/*
 * Works out every coin from the flight's start time and the coin's index, storing nothing between
 * frames, so repeated calls for the same moment give the same discs.
 */
#include "platform/render/CoinFlightLook.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>

#include "platform/render/CameraView.h"
#include "platform/render/EffectNoise.h"

namespace gh {

// A reward of 250 shows 3 coins; 500 and above show 6.
int CoinFlightLook::coinsFor(int reward) { return std::clamp(1 + reward / 100, 1, MostCoins); }

float CoinFlightLook::totalSeconds(int reward) { return Seconds + Stagger * float(coinsFor(reward) - 1); }

void CoinFlightLook::add(std::vector<CoinDisc>& out, const CoinFlight& flight, glm::vec2 from, glm::vec2 to,
                         double now, float scale) {
    if (flight.coins <= 0) return;
    const auto age = float(now - flight.time);
    // The start time in milliseconds seeds the scatter, so a flight keeps its paths from frame to
    // frame.
    const auto seed = uint32_t(flight.time * 1000.0);
    const int n = coinsFor(flight.coins);
    for (int i = 0; i < n; ++i) {
        const float t = (age - Stagger * float(i)) / Seconds;
        if (t < 0.0f || t >= 1.0f) continue;
        // Each coin leaves a little apart from the others and bows out to one side on its way.
        const glm::vec2 scatter(effectNoise(seed, uint32_t(i)) - 0.5f, effectNoise(seed, uint32_t(i) + 31u) - 0.5f);
        const glm::vec2 start = from + scatter * (60.0f * scale);
        const float eased = t * t;
        const glm::vec2 line = to - start;
        // At right angles to the path and at most a quarter of its length. The factor below is 0
        // at both ends and 1 when eased is 0.5, so the arc still meets start and target exactly.
        const glm::vec2 bow = glm::vec2(-line.y, line.x) * (0.25f * (scatter.x + 0.5f));
        const glm::vec2 at = start + line * eased + bow * (4.0f * eased * (1.0f - eased));
        const float r = CoinPixels * scale * (1.0f - 0.4f * eased);
        out.push_back({at, r, {0.55f, 0.38f, 0.05f, 1.0f}});           // the rim
        out.push_back({at, 0.72f * r, {1.0f, 0.82f, 0.2f, 1.0f}});     // the face
    }
}

std::optional<glm::vec2> CoinFlightLook::toScreen(const glm::vec3& world, const CameraView& view, glm::vec2 size) {
    const glm::vec4 clip = view.projection * view.view * glm::vec4(world, 1.0f);
    // Dividing by a w of zero or less would blow up or mirror the point onto the screen. Points
    // outside the screen's edges are still returned.
    if (clip.w <= 1e-4f) return std::nullopt;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * size;
}

}  // namespace gh
