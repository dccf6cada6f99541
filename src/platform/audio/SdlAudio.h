#pragma once
// Audio through SDL_mixer: each voice is one mixer channel; falls back to SDL's dummy driver
// when no sound device opens, so the game runs the same without one. A looping voice plays its
// clip through a resampler on its channel, so its pitch can follow the game (the engine).
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

struct Mix_Chunk;

namespace gh {

class SdlAudio : public Audio {
public:
    // Null, with the reason logged, when not even the dummy driver opens.
    static std::unique_ptr<SdlAudio> open(Engine& engine);
    ~SdlAudio() override;

    const std::string& driver() const { return driver_; }

protected:
    bool startVoice(int slot, int clip, bool loop, float gain) override;
    void setVoiceGain(int slot, float gain) override;
    void setVoicePitch(int slot, float pitch) override;
    void stopVoice(int slot) override;
    bool voiceEnded(int slot, double elapsed, float clipLength) const override;

private:
    SdlAudio(Engine& engine, std::string driver);
    void loadClips();

    // What the mixer thread reads of a looping voice: the clip as the device plays it, where in
    // it the voice is, and how fast it moves through it.
    struct Resampled {
        const Mix_Chunk* clip = nullptr;
        double frame = 0.0;
        std::atomic<float> pitch{1.0f};
    };
    static void resample(int channel, void* stream, int bytes, void* voice);
    bool startResampled(int slot, const Mix_Chunk& clip);

    std::string driver_;
    std::vector<Mix_Chunk*> chunks_;  // by clip index
    // Looping voices play this silence; their resampler writes over it. Null when the device's
    // format is not 16-bit stereo, and loops then play at their own pitch.
    Mix_Chunk* silence_ = nullptr;
    std::vector<uint8_t> silenceBytes_;
    std::array<Resampled, MaxVoices> resampled_;
};

}  // namespace gh
