#pragma once
// A fresh engine with headless audio, and helpers to run frames and read the log.
#include <memory>
#include <string>

#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Engine.h"

namespace gh::test {

constexpr int64_t Frame = Time::TicksPerSecond / 60;

struct AudioFixture {
    Engine engine;
    Audio* audio;

    AudioFixture() {
        engine.log().toStderr(false);
        auto a = std::make_unique<HeadlessAudio>(engine);
        audio = a.get();
        engine.install(ServiceSlot::Audio, std::move(a));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(Frame);
    }
    bool logged(const std::string& part) {
        for (const auto& l : engine.log().lines())
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace gh::test
