#pragma once
// The sound service: clips by name, one-shots at a point, the voices of sound sources, the
// global volume and the listener. A backend makes the sound, or only keeps time (headless).
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Service.h"

namespace gh {

class Engine;

class Audio : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Audio;
    static constexpr int MaxVoices = 32;
    // A one-shot fades over the same range as a sound source left at its defaults.
    static constexpr float DefaultMinDistance = 1.0f;
    static constexpr float DefaultMaxDistance = 500.0f;
    // Scripts and tests read the latest started sounds; older ones are dropped.
    static constexpr size_t HistoryLimit = 512;
    static constexpr float MinPitch = 0.25f;
    static constexpr float MaxPitch = 4.0f;

    using VoiceId = uint32_t;  // 0: no voice

    struct VoiceSettings {
        float volume = 1.0f;
        bool loop = false;
        bool spatial = true;  // false: heard at full volume wherever the listener is
        glm::vec3 position{0.0f};
        float minDistance = DefaultMinDistance;
        float maxDistance = DefaultMaxDistance;
        // Playback speed of a looping voice, 1 as recorded (2 an octave up); one-shots play as
        // recorded. Kept within MinPitch..MaxPitch.
        float pitch = 1.0f;
    };

    // One started sound.
    struct Played {
        std::string clip;
        glm::vec3 position;
        float volume;  // as asked, before distance and the global volume
        bool loop;
        int64_t frame;
    };

    explicit Audio(Engine& engine);
    ~Audio() override = default;

    bool hasClip(std::string_view name) const { return clips_.find(name) >= 0; }
    // Seconds; 0 for an unknown clip.
    float clipLength(std::string_view name) const;
    const ClipLibrary& clips() const { return clips_; }

    void playOneShot(std::string_view clip, const glm::vec3& position, float volume = 1.0f);

    float volume() const { return volume_; }
    // Clamped to 0..1; applies to what is playing at once.
    void setVolume(float v);
    const glm::vec3& listenerPosition() const { return listener_; }
    // An AudioListener puts the ears here every frame.
    void setListenerPosition(const glm::vec3& p) {
        listener_ = p;
        listenerPlaced_ = true;
    }
    // Where the ears go at the end of a frame in which no listener placed them (a scene without
    // one, such as a level, hears at the camera that draws it); nullopt leaves them be.
    void setDefaultEars(std::function<std::optional<glm::vec3>()> ears) { defaultEars_ = std::move(ears); }

    // 0 (with the reason logged) for an unknown clip or when every voice is busy.
    VoiceId play(std::string_view clip, const VoiceSettings& settings);
    // New volume, position and distances for a playing voice; looping stays as it started.
    void update(VoiceId id, const VoiceSettings& settings);
    void stop(VoiceId id);
    bool isPlaying(VoiceId id) const { return findVoice(id) != nullptr; }
    // What the listener hears of a voice: its volume x distance x the global volume.
    float gainOf(VoiceId id) const;
    // The playback speed a voice plays at (1 for no voice).
    float pitchOf(VoiceId id) const;

    // 1 up to minDistance, falling linearly to 0 at maxDistance.
    static float distanceGain(float distance, float minDistance, float maxDistance);

    const std::deque<Played>& history() const { return history_; }
    // Every sound ever started; the history holds the latest of them.
    uint64_t playedCount() const { return playedCount_; }
    std::vector<std::string> playingClips() const;

    // Voices that have played to their end are freed; levels follow the listener (or the
    // default ears).
    void endFrame(Engine& engine) override;

protected:
    // Each voice slot is one channel of the backend.
    virtual bool startVoice(int slot, int clip, bool loop, float gain) = 0;
    virtual void setVoiceGain(int slot, float gain) = 0;
    // Only for looping voices.
    virtual void setVoicePitch(int slot, float pitch) = 0;
    virtual void stopVoice(int slot) = 0;
    // For a voice that does not loop; elapsed is unscaled seconds since it started.
    virtual bool voiceEnded(int slot, double elapsed, float clipLength) const = 0;

    Engine& engine() const { return engine_; }
    void stopAll();

private:
    struct Voice {
        VoiceId id = 0;
        int clip = -1;
        VoiceSettings settings;
        double startTime = 0.0;
        float gain = 0.0f;
    };
    Voice* findVoice(VoiceId id);
    const Voice* findVoice(VoiceId id) const;
    float gainFor(const VoiceSettings& s) const;
    void refreshGain(int slot);
    void record(int clip, const VoiceSettings& s);

    Engine& engine_;
    ClipLibrary clips_;
    std::array<Voice, MaxVoices> voices_{};
    VoiceId nextId_ = 1;
    float volume_ = 1.0f;
    glm::vec3 listener_{0.0f};
    bool listenerPlaced_ = false;
    std::function<std::optional<glm::vec3>()> defaultEars_;
    std::deque<Played> history_;
    uint64_t playedCount_ = 0;
};

}  // namespace gh
