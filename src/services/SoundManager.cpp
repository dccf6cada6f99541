/*
 * Plays the background music through the first AudioSource on its own object. The first manager to
 * awaken publishes itself, collects the sources and starts that one; later copies destroy
 * themselves. ChangeBGMusic swaps the clip on the same source.
 */
#include "services/SoundManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

SoundManager* SoundManager::instance = nullptr;

void SoundManager::reflect(gh::Reflect& r) { r.field("BGClip", BGClip); }

void SoundManager::awake() {
    gameObject().keepAcrossScenes = true;
    if (instance) {
        // A later scene's copy: the first manager plays on.
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    Sources.clear();
    // Component order on the object decides which source carries the music.
    for (const auto& c : gameObject().components())
        if (auto* source = dynamic_cast<gh::AudioSource*>(c.get())) Sources.emplace_back(source);
    if (!Sources.empty()) Sources.front()->play();
}

void SoundManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void SoundManager::ChangeBGMusic(int music, bool loop) {
    if (Sources.empty() || !Sources.front()) return;
    // A bad number leaves the current track playing.
    if (music < 0 || music >= int(BGClip.size())) {
        engine().log().warning("SoundManager: no music track", music);
        return;
    }
    gh::AudioSource& source = *Sources.front();
    source.stop();
    source.clip = BGClip[size_t(music)];
    source.loop = loop;
    source.play();
}
