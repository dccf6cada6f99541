#pragma once
// Audio without a device: voices only keep time, so what plays and what is playing can be read.
#include "platform/audio/Audio.h"

namespace gh {

class HeadlessAudio : public Audio {
public:
    explicit HeadlessAudio(Engine& engine) : Audio(engine) {}
    ~HeadlessAudio() override { stopAll(); }

protected:
    bool startVoice(int, int, bool, float) override { return true; }
    void setVoiceGain(int, float) override {}
    void setVoicePitch(int, float) override {}
    void stopVoice(int) override {}
    bool voiceEnded(int, double elapsed, float clipLength) const override { return elapsed >= clipLength; }
};

}  // namespace gh
