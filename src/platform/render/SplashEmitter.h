#pragma once
// Splashes thrown where a zombie is hit or dies, and the coins a kill sends flying to the coin
// counter, kept for the renderer to draw while they are young. A zombie derives from this and
// emits; nothing of it is read by the game, so a headless run only records a few numbers.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Ref.h"
#include "platform/render/RecentEvents.h"

namespace gh {

class GameObject;

struct Splash {
    glm::vec3 position{0.0f};  // where it bursts (the body's middle)
    float floor = 0.0f;        // the height drops land at
    glm::vec3 push{0.0f};      // the way the blow threw it, along the ground; zero for none
    glm::vec4 colour{0.5f, 0.05f, 0.03f, 1.0f};
    double time = 0.0;  // game time, seconds
    bool death = false;
};

struct CoinFlight {
    glm::vec3 from{0.0f};
    double time = 0.0;  // game time, seconds
    int coins = 0;
    Ref<GameObject> counter;  // the label the coins fly to
};

class SplashEmitter {
public:
    const RecentEvents<Splash, 4>& splashes() const { return splashes_; }
    const RecentEvents<CoinFlight, 2>& coinFlights() const { return coins_; }

protected:
    ~SplashEmitter() = default;
    void emitSplash(const Splash& s) { splashes_.push(s); }
    void emitCoins(const CoinFlight& c) { coins_.push(c); }

private:
    RecentEvents<Splash, 4> splashes_;
    RecentEvents<CoinFlight, 2> coins_;
};

}  // namespace gh
