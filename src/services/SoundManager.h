#pragma once
// The background music: one manager kept across scenes, playing each screen's track on its
// first sound source.
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SoundManager : public gh::Component {
    GH_COMPONENT(SoundManager)
public:
    // The sound sources of the manager's own object, collected on creation; the first plays the music.
    std::vector<gh::Ref<gh::AudioSource>> Sources;
    // The music tracks by number: 0 menu, 1 level, 2 level complete, 3 level fail.
    std::vector<std::string> BGClip;
    static SoundManager* instance;

    void reflect(gh::Reflect& r) override;
    void awake() override;
    void onDestroy() override;

    // Starts track `music` from its beginning, even when it is the one playing.
    void ChangeBGMusic(int music, bool loop);
};
