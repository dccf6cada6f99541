/*
 * Runs an engine in fixed steps of 1/60 s with the ad service installed, and answers questions
 * about shown ads and logged lines. RewardCounter connects to the service when it awakes, so it
 * must be added after the service is installed.
 */
#pragma once
// A fresh engine with the local ad service (and the UI, for its panels).
#include <memory>
#include <string>

#include "TestEngine.h"
#include "platform/ads/LocalAdService.h"
#include "platform/core/Engine.h"
#include "platform/ui/Ui.h"

namespace gh::test {

constexpr int64_t Frame = Time::TicksPerSecond / 60;

struct AdsFixture {
    Engine engine;
    LocalAdService* ads;

    explicit AdsFixture(LocalAdService::Presentation p = LocalAdService::Presentation::LogLine) {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Ui});
        auto a = std::make_unique<LocalAdService>(engine, p, 1.0f);
        // The engine takes ownership in the next line, so the plain pointer is kept first and is
        // valid only while the service stays installed.
        ads = a.get();
        engine.install(ServiceSlot::Ads, std::move(a));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(Frame);
    }
    // Rounds to the nearest whole frame: 0.99 s is 59.4 frames and runs 59.
    void seconds(double s) { frames(int(s * 60.0 + 0.5)); }
    int shownCount(AdKind kind) const {
        int n = 0;
        for (auto& s : ads->shown()) n += s.kind == kind;
        return n;
    }
    bool logged(const std::string& line) {
        for (const auto& l : engine.log().lines())
            if (l.text == line) return true;
        return false;
    }
};

// Counts the rewards it hears about.
class RewardCounter : public Component {
    GH_COMPONENT(RewardCounter)
public:
    int rewards = 0;
    void awake() override {
        engine().ads().rewardEarned.connect(*this, [this] { ++rewards; });
    }
};

}  // namespace gh::test
