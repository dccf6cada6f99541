#pragma once
// A kill's coins flying from the zombie to the coin counter: a few coins one after another,
// each on an arc that speeds up into the counter and shrinks as it gets there. Screen pixels,
// origin bottom-left.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/SplashEmitter.h"

namespace gh {

struct CameraView;

struct CoinDisc {
    glm::vec2 centre{0.0f};
    float radius = 0.0f;
    glm::vec4 colour{0.0f};
};

class CoinFlightLook {
public:
    static constexpr float Seconds = 0.75f;  // one coin's flight
    static constexpr float Stagger = 0.08f;  // between one coin's start and the next
    static constexpr int MostCoins = 6;
    static constexpr float CoinPixels = 20.0f;  // radius at 720 lines

    // The coins shown for a kill's reward.
    static int coinsFor(int reward);
    // Seconds from the kill until its last coin arrives.
    static float totalSeconds(int reward);
    // Appends the discs of the flight at game time `now`; `scale` is the screen's height over 720.
    static void add(std::vector<CoinDisc>& out, const CoinFlight& flight, glm::vec2 from, glm::vec2 to, double now,
                    float scale);
    // Where a point in the world shows on a screen of `size` pixels; empty behind the camera.
    static std::optional<glm::vec2> toScreen(const glm::vec3& world, const CameraView& view, glm::vec2 size);
};

}  // namespace gh
