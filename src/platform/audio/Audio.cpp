/*
 * Manages a fixed set of voices and leaves the sound itself to the backend's virtual calls. A
 * voice's index in voices_ is also its backend channel, and an id of 0 marks the slot as free.
 * play claims a slot and hands out an id; update, stop and the queries find the voice by that id
 * and do nothing, or return a default, once it is gone. endFrame places the listener, frees
 * finished voices and refreshes the gain of the rest.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"

namespace gh {

namespace {

float clampVolume(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN reads as silence

// Too low a pitch is raised, so 0.1 gives 0.25, and 9 gives 4; zero, negative and NaN play as
// recorded, at 1.
float clampPitch(float p) { return p >= Audio::MinPitch ? std::min(p, Audio::MaxPitch) : p > 0.0f ? Audio::MinPitch : 1.0f; }

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {}

float Audio::clipLength(std::string_view name) const {
    const int i = clips_.find(name);
    return i >= 0 ? clips_.length(i) : 0.0f;
}

void Audio::playOneShot(std::string_view clip, const glm::vec3& position, float volume) {
    VoiceSettings s;
    s.volume = volume;
    s.position = position;
    play(clip, s);
}

void Audio::setVolume(float v) {
    // std::clamp would let NaN through, and it would then spread to the gain of every voice.
    if (std::isnan(v)) {
        engine_.log().warning("audio volume is not a number; keeping " + toLogText(volume_));
        return;
    }
    volume_ = std::clamp(v, 0.0f, 1.0f);
    for (int i = 0; i < MaxVoices; ++i)
        if (voices_[size_t(i)].id) refreshGain(i);
}

Audio::VoiceId Audio::play(std::string_view clip, const VoiceSettings& settings) {
    const int c = clips_.find(clip);
    if (c < 0) {
        engine_.log().warning(clip.empty() ? std::string("no sound clip given")
                                           : "unknown sound clip \"" + std::string(clip) + "\"");
        return 0;
    }
    // A playing voice is never cut off to make room: with all 32 busy, the new sound is dropped.
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id == 0; });
    if (free == voices_.end()) {
        engine_.log().warning("no free voice for sound clip \"" + std::string(clip) + "\"");
        return 0;
    }
    const int slot = int(free - voices_.begin());
    Voice v;
    v.clip = c;
    v.settings = settings;
    v.settings.volume = clampVolume(settings.volume);
    v.settings.pitch = clampPitch(settings.pitch);
    v.startTime = engine_.time().unscaledTime();
    v.gain = gainFor(v.settings);
    // The slot is written only after the backend has started, so a failure leaves it free and uses
    // up no id.
    if (!startVoice(slot, c, settings.loop, v.gain)) return 0;
    if (settings.loop && v.settings.pitch != 1.0f) setVoicePitch(slot, v.settings.pitch);
    v.id = nextId_++;
    // Skips 0 when the counter wraps, because a voice with that id would look like a free slot.
    if (nextId_ == 0) nextId_ = 1;
    *free = v;
    record(c, v.settings);
    return v.id;
}

void Audio::update(VoiceId id, const VoiceSettings& settings) {
    Voice* v = findVoice(id);
    if (!v) return;
    // Both are saved before the settings are overwritten: loop to put it back, pitch to call the
    // backend only on a change.
    const bool loop = v->settings.loop;
    const float pitch = v->settings.pitch;
    v->settings = settings;
    v->settings.loop = loop;
    v->settings.volume = clampVolume(settings.volume);
    v->settings.pitch = clampPitch(settings.pitch);
    const int slot = int(v - voices_.data());
    if (loop && v->settings.pitch != pitch) setVoicePitch(slot, v->settings.pitch);
    refreshGain(slot);
}

void Audio::stop(VoiceId id) {
    Voice* v = findVoice(id);
    if (!v) return;
    stopVoice(int(v - voices_.data()));
    *v = Voice{};
}

void Audio::stopAll() {
    for (int i = 0; i < MaxVoices; ++i)
        if (voices_[size_t(i)].id) {
            stopVoice(i);
            voices_[size_t(i)] = Voice{};
        }
}

float Audio::gainOf(VoiceId id) const {
    const Voice* v = findVoice(id);
    return v ? v->gain : 0.0f;
}

float Audio::pitchOf(VoiceId id) const {
    const Voice* v = findVoice(id);
    return v ? v->settings.pitch : 1.0f;
}

// With a range of 1 to 500, a distance of 250.5 gives 1 - 249.5 / 499 = 0.5. If maxDistance is not
// above minDistance, the gain drops from 1 straight to 0 and the division is never reached.
float Audio::distanceGain(float distance, float minDistance, float maxDistance) {
    minDistance = std::max(minDistance, 0.0f);
    if (distance <= minDistance) return 1.0f;
    if (!(distance < maxDistance)) return 0.0f;  // also a NaN distance
    return 1.0f - (distance - minDistance) / (maxDistance - minDistance);
}

std::vector<std::string> Audio::playingClips() const {
    std::vector<std::string> out;
    for (const Voice& v : voices_)
        if (v.id) out.push_back(clips_.name(v.clip));
    return out;
}

void Audio::endFrame(Engine& engine) {
    if (!listenerPlaced_ && defaultEars_)
        if (const std::optional<glm::vec3> at = defaultEars_()) listener_ = *at;
    // Reset each frame, so a listener must place itself again or the default ears take over.
    listenerPlaced_ = false;
    const double now = engine.time().unscaledTime();
    for (int i = 0; i < MaxVoices; ++i) {
        Voice& v = voices_[size_t(i)];
        if (!v.id) continue;
        // Unscaled time keeps one-shots ending while the game is frozen. Looping voices end only
        // through stop or stopAll.
        if (!v.settings.loop && voiceEnded(i, now - v.startTime, clips_.length(v.clip))) {
            stopVoice(i);
            v = Voice{};
            continue;
        }
        refreshGain(i);
    }
}

Audio::Voice* Audio::findVoice(VoiceId id) {
    if (id == 0) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const Audio::Voice* Audio::findVoice(VoiceId id) const { return const_cast<Audio*>(this)->findVoice(id); }

// Volume 0.5, global volume 0.5 and a distance gain of 0.5 multiply to 0.125; a voice that is not
// spatial skips the last factor.
float Audio::gainFor(const VoiceSettings& s) const {
    float g = s.volume * volume_;
    if (s.spatial) g *= distanceGain(glm::distance(s.position, listener_), s.minDistance, s.maxDistance);
    return g;
}

void Audio::refreshGain(int slot) {
    Voice& v = voices_[size_t(slot)];
    const float g = gainFor(v.settings);
    // Compares with the gain last sent, not last computed, so small steps add up until they pass
    // the threshold and a slow fade still gets through.
    if (std::abs(g - v.gain) < 1e-4f) return;
    v.gain = g;
    setVoiceGain(slot, g);
}

void Audio::record(int clip, const VoiceSettings& s) {
    history_.push_back({clips_.name(clip), s.position, s.volume, s.loop, engine_.time().frameCount()});
    // Only the history is trimmed; playedCount_ goes on counting past the limit.
    if (history_.size() > HistoryLimit) history_.pop_front();
    ++playedCount_;
}

}  // namespace gh
