#include "app/FrameDriver.h"

#include <cstdio>
#include <set>

#include "app/KeyOperation.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/ScriptRunner.h"
#include "app/StateHash.h"
#include "autopilot/Autoplay.h"
#include "autopilot/Campaign.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace gh {

FrameDriver::FrameDriver(Engine& engine, const AppOptions& options) : engine_(engine), options_(options) {}

FrameDriver::~FrameDriver() = default;

bool FrameDriver::prepare(std::string& scene) {
    if (!options_.replayPath.empty()) {
        ReplayTape tape;
        std::string error;
        if (!ReplayTape::load(options_.replayPath, tape, error)) {
            engine_.log().error(error);
            return false;
        }
        engine_.random().reseed(tape.seed);
        Prefs& prefs = engine_.prefs();
        for (const auto& [key, value] : tape.progress) {
            if (const int* i = std::get_if<int>(&value)) prefs.setInt(key, *i);
            else prefs.setString(key, std::get<std::string>(value));
        }
        scene = tape.scene;
        player_ = std::make_unique<ReplayPlayer>(engine_, std::move(tape));
    }
    if (options_.autopilot) autoplay_ = std::make_unique<Autoplay>(engine_);
    if (options_.campaignLast > 0) {
        CampaignSettings settings;
        settings.lastLevel = options_.campaignLast;
        campaign_ = std::make_unique<Campaign>(engine_, settings, stdout);
    }
    if (!options_.recordPath.empty()) recorder_ = std::make_unique<ReplayRecorder>(engine_, options_.seed, scene);
    return true;
}

void FrameDriver::frame(int64_t ticks) {
    if (player_ && !player_->done()) ticks = player_->prepareFrame();
    if (autoplay_) autoplay_->beforeFrame();
    if (campaign_) campaign_->beforeFrame();
    engine_.frame(ticks);
    const int64_t every = options_.stateHashEvery;
    if (options_.stateHash && every > 0 && engine_.time().frameCount() % every == 0) printHash("frame");
}

bool FrameDriver::finished() const { return (player_ && player_->done()) || (campaign_ && campaign_->finished()); }

int FrameDriver::exitCode(int code) const { return campaign_ && code == 0 ? campaign_->exitCode() : code; }

void FrameDriver::keyOperation(const char* name) {
    if (recorder_) recorder_->noteOperation(name);
    callKeyOperation(engine_, name);
}

void FrameDriver::watchScript(ScriptRunner& runner) {
    if (!recorder_) return;
    runner.setLineListener([this](const std::string& command, const std::string& line) {
        static const std::set<std::string> changers{"load", "call", "set", "pref set", "spawn", "place"};
        if (changers.count(command)) recorder_->noteScriptLine(line);
    });
}

void FrameDriver::printHash(const char* when) {
    std::printf("state-hash %s %lld %s\n", when, static_cast<long long>(engine_.time().frameCount()),
                StateHash::text(StateHash::of(engine_)).c_str());
}

bool FrameDriver::finish() {
    if (options_.stateHash) printHash("end");
    std::fflush(stdout);
    if (!recorder_) return true;
    std::string error;
    const bool saved = recorder_->tape().save(options_.recordPath, error);
    if (!saved) engine_.log().error(error);
    recorder_.reset();
    return saved;
}

}  // namespace gh
