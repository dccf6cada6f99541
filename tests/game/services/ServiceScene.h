#pragma once
// A bare engine for the services: headless sound, saved progress in memory unless given, a
// headless device, tweens, an ad service that records what the game asks of it, and scenes
// built in code by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/ads/AdService.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Engine.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/tween/Tweens.h"

// Records every call with the frame it came in; nothing is ever shown.
class RecordingAds : public gh::AdService {
public:
    explicit RecordingAds(gh::Engine& engine) : engine_(engine) {}

    void loadInterstitial() override { loads.push_back(engine_.time().frameCount()); }
    void presentInterstitial() override { interstitials.push_back(engine_.time().frameCount()); }
    void presentRewardedVideo() override {
        ++rewardedShown;
        showing = true;
    }
    void loadBanner() override {
        ++bannerLoads;
        banner = true;
    }
    void destroyBanner() override {
        ++bannerDestroys;
        banner = false;
    }
    bool hasBanner() const override { return banner; }
    bool rewardedVideoReady() const override { return rewardedLoaded && !showing; }
    bool isShowing() const override { return showing; }
    // The player closes the video, having watched it to its end or not.
    void closeVideo(bool earned) {
        showing = false;
        if (earned) rewardEarned.raise();
    }

    std::vector<int64_t> loads, interstitials;
    int rewardedShown = 0, bannerLoads = 0, bannerDestroys = 0;
    bool banner = false;
    bool showing = false;
    bool rewardedLoaded = true;

private:
    gh::Engine& engine_;
};

class ServiceScene {
public:
    using Builder = std::function<void(gh::Engine&)>;

    explicit ServiceScene(std::unique_ptr<gh::Prefs> prefs = std::make_unique<gh::MemoryPrefs>()) {
        engine.log().toStderr(false);
        engine.install(gh::ServiceSlot::Prefs, std::move(prefs));
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Audio, gh::ServiceSlot::Device, gh::ServiceSlot::Tweens});
        auto recorder = std::make_unique<RecordingAds>(engine);
        ads = recorder.get();
        engine.install(gh::ServiceSlot::Ads, std::move(recorder));
        engine.scenes().setLoader([this](gh::Engine& e, const std::string& name, std::string& error) {
            auto it = scenes.find(name);
            if (it == scenes.end()) {
                error = "no scene " + name;
                return false;
            }
            it->second(e);
            return true;
        });
    }

    // Makes the scene the build's next entry.
    void addScene(const std::string& name, Builder build) {
        scenes[name] = std::move(build);
        std::vector<std::string> list = engine.scenes().buildList();
        list.push_back(name);
        engine.scenes().setBuildList(list);
    }
    void load(const std::string& name) { engine.loadSceneNow(name); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(gh::Time::TicksPerSecond / 60);
    }
    gh::HeadlessAudio& audio() { return engine.service<gh::HeadlessAudio>(); }
    gh::Device& device() { return engine.device(); }
    bool logged(const std::string& text) {
        for (const gh::LogLine& line : engine.log().lines())
            if (line.text == text) return true;
        return false;
    }

    gh::Engine engine;
    RecordingAds* ads = nullptr;
    std::map<std::string, Builder> scenes;
};
