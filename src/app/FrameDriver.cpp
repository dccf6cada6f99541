/*
 * Ties replay, autopilot, campaign and recording to the engine's frames. prepare() creates a
 * helper object for each mode the options ask for, and the other methods branch on which of those
 * pointers are set. Each pass through frame() lets the helpers act first and then steps the
 * engine. finish() comes after the last frame and before exitCode(), because it sets the flag that
 * exitCode() reads.
 */
#include "app/FrameDriver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/DataFingerprint.h"
#include "app/GameVersion.h"
#include "app/KeyOperation.h"
#include "app/PrintableText.h"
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

// Defined here because the header only forward-declares the helpers, and unique_ptr needs their
// complete types to delete them.
FrameDriver::~FrameDriver() = default;

bool FrameDriver::prepare(std::string& scene) {
    // The replay goes first because it may replace the scene, which startRecording() then stores
    // with the new recording.
    if (!options_.replayPath.empty() && !startReplay(scene)) return false;
    if (options_.autopilot) autoplay_ = std::make_unique<Autoplay>(engine_);
    if (options_.campaignLast > 0) {
        CampaignSettings settings;
        settings.lastLevel = options_.campaignLast;
        campaign_ = std::make_unique<Campaign>(engine_, settings, stdout);
    }
    if (!options_.recordPath.empty()) return startRecording(scene);
    return true;
}

bool FrameDriver::startReplay(std::string& scene) {
    ReplayTape tape;
    std::string error;
    if (!ReplayTape::load(options_.replayPath, tape, error)) {
        engine_.log().error(error);
        return false;
    }
    warnOfOtherMaking(tape);
    engine_.random().reseed(tape.seed);
    Prefs& prefs = engine_.prefs();
    for (const auto& [key, value] : tape.progress) {
        if (const int* i = std::get_if<int>(&value)) prefs.setInt(key, *i);
        else prefs.setString(key, std::get<std::string>(value));
    }
    scene = tape.scene;
    // The tape is moved into the player, so its seed, progress and scene have to be read before
    // this.
    player_ = std::make_unique<ReplayPlayer>(engine_, std::move(tape));
    return true;
}

// Another build or other data may play the same presses another way; the end state tells.
void FrameDriver::warnOfOtherMaking(const ReplayTape& tape) {
    const std::string& path = options_.replayPath;
    // Returning here also spares old recordings the fingerprint below, which reads the whole data
    // folder.
    if (tape.old()) {
        engine_.log().warning(path + ": an old recording, without the game's version, its data or its end state: "
                              "it plays unchecked");
        return;
    }
    if (tape.version != gameVersion())
        engine_.log().warning(path + ": made by grimhaul " + printableText(tape.version) + ", this is " +
                              gameVersion() + ": it may play differently");
    if (tape.data != DataFingerprint::of(options_.assetsDir))
        engine_.log().warning(path + ": made on other scene data than " + options_.assetsDir +
                              ": it may play differently");
}

// Said at once, not after a whole run that is then lost.
bool FrameDriver::startRecording(const std::string& scene) {
    const std::string& path = options_.recordPath;
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    // Append mode proves the path can be written without emptying a recording already there; a
    // file that only this probe created is removed again.
    if (std::FILE* f = std::fopen(path.c_str(), "a")) {
        std::fclose(f);
        if (!existed) std::remove(path.c_str());
    } else {
        engine_.log().error("cannot write the replay " + path + ": " + std::strerror(errno));
        return false;
    }
    recorder_ = std::make_unique<ReplayRecorder>(engine_, options_.seed, scene, DataFingerprint::of(options_.assetsDir));
    return true;
}

void FrameDriver::frame(int64_t ticks) {
    // The recorded length replaces the caller's ticks until the tape runs out; after that the
    // caller's own are used.
    if (player_ && !player_->done()) ticks = player_->prepareFrame();
    if (autoplay_) autoplay_->beforeFrame();
    if (campaign_) campaign_->beforeFrame();
    engine_.frame(ticks);
    const int64_t every = options_.stateHashEvery;
    // Testing every > 0 first keeps the remainder from dividing by zero. With every at 60, hashes
    // are printed when the frame count is 60, 120, 180.
    if (options_.stateHash && every > 0 && engine_.time().frameCount() % every == 0)
        printHash("frame", StateHash::of(engine_));
}

bool FrameDriver::finished() const { return (player_ && player_->done()) || (campaign_ && campaign_->finished()); }

int FrameDriver::exitCode(int code) const {
    // A replay mismatch turns 0 into 1 before the campaign's result is looked at; a code that is
    // already nonzero passes through unchanged.
    if (code == 0 && !endedAsRecorded_) return 1;
    return campaign_ && code == 0 ? campaign_->exitCode() : code;
}

void FrameDriver::keyOperation(const char* name) {
    if (recorder_) recorder_->noteOperation(name);
    callKeyOperation(engine_, name);
}

void FrameDriver::watchScript(ScriptRunner& runner) {
    if (!recorder_) return;
    // The listener uses this driver and its recorder_, so no script line may run after finish()
    // has dropped the recorder.
    runner.setLineListener([this](const std::string& command, const std::string& line) {
        if (ReplayTape::scriptCommands().count(command)) recorder_->noteScriptLine(line);
    });
}

void FrameDriver::printHash(const char* when, uint64_t hash) {
    std::printf("state-hash %s %lld %s\n", when, static_cast<long long>(engine_.time().frameCount()),
                StateHash::text(hash).c_str());
}

bool FrameDriver::finish() {
    const bool played = player_ && player_->done();
    // The last presses can still change the game, so they are played before the end state is
    // hashed.
    if (played) player_->playAfter();
    const uint64_t hash = options_.stateHash || recorder_ || played ? StateHash::of(engine_) : 0;
    if (options_.stateHash) printHash("end", hash);
    std::fflush(stdout);
    if (player_) checkReplayEnd(played, hash);
    return !recorder_ || saveRecording(hash);
}

void FrameDriver::checkReplayEnd(bool played, uint64_t hash) {
    if (!played) engine_.log().warning(options_.replayPath + ": stopped before its end: its end state is not checked");
    // A replay cut short counts as matching: the hash, which may be 0 then, is never compared.
    endedAsRecorded_ = !played || player_->endsAsRecorded(hash);
}

bool FrameDriver::saveRecording(uint64_t hash) {
    std::string error;
    const bool saved = recorder_->finish(hash).save(options_.recordPath, error);
    if (!saved) engine_.log().error(error);
    // Dropped even when saving failed, so later key operations are no longer noted.
    recorder_.reset();
    return saved;
}

}  // namespace gh
