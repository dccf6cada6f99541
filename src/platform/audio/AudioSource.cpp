#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace gh {

void AudioSource::reflect(Reflect& r) {
    r.field("clip", clip);
    r.field("loop", loop);
    r.field("volume", volume);
    r.field("pitch", pitch);
    r.field("playOnAwake", playOnAwake);
    r.field("mute", mute);
    r.field("spatial", spatial);
    r.field("minDistance", minDistance);
    r.field("maxDistance", maxDistance);
    r.field("removeWhenDone", removeWhenDone);
    r.op("play", &AudioSource::play);
    r.op("stop", &AudioSource::stop);
}

Audio* AudioSource::audio() const { return gameObject().engine().findService<Audio>(); }

Audio::VoiceSettings AudioSource::settings() const {
    Audio::VoiceSettings s;
    s.volume = mute ? 0.0f : volume;
    s.pitch = pitch;
    s.loop = loop;
    s.spatial = spatial;
    s.position = transform().position();
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    return s;
}

void AudioSource::play() {
    Audio* a = audio();
    if (!a) return;
    // Nothing would stop it: an inactive source gets no onDisable.
    if (!isActiveAndEnabled()) {
        engine().log().warning("sound source on inactive " + gameObject().name + " cannot play");
        return;
    }
    a->stop(voice_);
    voice_ = a->play(clip, settings());
}

void AudioSource::stop() {
    if (Audio* a = audio()) a->stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    const Audio* a = audio();
    return a && a->isPlaying(voice_);
}

float AudioSource::currentGain() const {
    const Audio* a = audio();
    return a ? a->gainOf(voice_) : 0.0f;
}

float AudioSource::currentPitch() const {
    const Audio* a = audio();
    return a ? a->pitchOf(voice_) : 1.0f;
}

void AudioSource::onEnable() {
    // A source made in code gets its clip after this: no clip yet is not a mistake.
    if (playOnAwake && !clip.empty() && !isPlaying()) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::lateUpdate() {
    if (!voice_) return;
    Audio* a = audio();
    if (!a) return;
    if (!a->isPlaying(voice_)) {
        voice_ = 0;
        if (removeWhenDone) engine().destroy(gameObject());
        return;
    }
    // Follows its object and picks up volume or mute changes made during the frame.
    a->update(voice_, settings());
}

}  // namespace gh
