#pragma once
// A bare engine for the front-end screens: saved progress in memory, tweens, a 1280x720
// headless device, and scene loads that only record the name asked for.
#include <memory>
#include <string>

#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/tween/Tweens.h"

class FrontScene {
public:
    explicit FrontScene(std::vector<std::string> build = {"Splash", "Menu", "Loading", "Theme1", "LevelComplete",
                                                          "LevelFail"}) {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Prefs, gh::ServiceSlot::Tweens, gh::ServiceSlot::Device});
        engine.scenes().setBuildList(std::move(build));
        engine.scenes().setLoader([this](gh::Engine&, const std::string& scene, std::string&) {
            loaded = scene;
            return true;
        });
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(gh::Time::TicksPerSecond / 60);
    }
    bool logged(const std::string& text) {
        for (const gh::LogLine& line : engine.log().lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    gh::Engine engine;
    std::string loaded;  // the last scene a load made
};
