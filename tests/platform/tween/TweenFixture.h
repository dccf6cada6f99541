#pragma once
// An engine with the tween service, stepped in 1/60 s frames, and a component that records calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"

namespace gh::test {

class Recorder : public Component {
    GH_COMPONENT(Recorder)
public:
    std::vector<float> values;
    int completions = 0;
    std::vector<std::string>* events = nullptr;

    void Fill(float v) {
        values.push_back(v);
        if (events) events->push_back("update");
    }
    void Done() {
        ++completions;
        if (events) events->push_back("complete");
    }
};

class TweenFixture : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 60;

    TweenFixture() {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Tweens});
    }

    Tweens& tweens() { return engine.tweens(); }
    GameObject& object(const std::string& name = "Box", Transform* parent = nullptr) {
        return engine.createObject(name, parent);
    }
    // Runs whole frames until this much more game time (at time scale 1) has passed.
    void run(double seconds) {
        const int frames = int(std::lround(seconds * FramesPerSecond));
        for (int i = 0; i < frames; ++i) engine.frame(Time::TicksPerSecond / FramesPerSecond);
    }
    bool logged(const std::string& line) {
        for (const LogLine& l : engine.log().lines())
            if (l.text == line) return true;
        return false;
    }

    Engine engine;
};

// The angle in degrees between two rotations.
inline float angleBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

}  // namespace gh::test
