#pragma once
// Audio through SDL_mixer: each voice is one mixer channel; falls back to SDL's dummy driver
// when no sound device opens, so the game runs the same without one.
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
    void stopVoice(int slot) override;
    bool voiceEnded(int slot, double elapsed, float clipLength) const override;

private:
    SdlAudio(Engine& engine, std::string driver);
    void loadClips();

    std::string driver_;
    std::vector<Mix_Chunk*> chunks_;  // by clip index
};

}  // namespace gh
