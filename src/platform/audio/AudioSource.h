#pragma once
// A sound source on a scene object: plays a clip by name, once or looping, heard by distance.
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

namespace gh {

class AudioSource : public Component {
    GH_COMPONENT(AudioSource)
public:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    // Playback speed of a looping clip (see Audio::VoiceSettings::pitch).
    float pitch = 1.0f;
    bool playOnAwake = true;
    // Muted sources keep playing, silently, so unmuting picks up where the sound is.
    bool mute = false;
    // Music and UI sounds turn this off: they are heard the same wherever the listener is.
    bool spatial = true;
    float minDistance = Audio::DefaultMinDistance;
    float maxDistance = Audio::DefaultMaxDistance;
    // Removes the source's object once a sound it played has finished (one-shot sources made in code).
    bool removeWhenDone = false;

    void reflect(Reflect& r) override;

    // Starts the clip from its beginning, even when it is already playing.
    void play();
    void stop();
    bool isPlaying() const;
    // What the listener hears of it now (0 when silent or stopped).
    float currentGain() const;
    float currentPitch() const;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    Audio* audio() const;
    Audio::VoiceSettings settings() const;

    Audio::VoiceId voice_ = 0;
};

}  // namespace gh
