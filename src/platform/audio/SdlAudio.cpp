#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/core/Engine.h"

namespace gh {

namespace {

constexpr int OutputRate = 44100;

// ALSA's own messages while the device opens (a machine without a sound card gets eight of them)
// go to the game's log instead of the terminal; the game says in one line what it does about it.
Log* alsaLog = nullptr;

void alsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    if (alsaLog) alsaLog->info(std::string("ALSA: ") + text);
}

// Only while opening: ALSA keeps the handler, and the log goes with the engine.
class AlsaMessagesToLog {
public:
    explicit AlsaMessagesToLog(Log& log) {
        alsaLog = &log;
        snd_lib_error_set_handler(alsaToLog);
    }
    ~AlsaMessagesToLog() {
        snd_lib_error_set_handler(nullptr);
        alsaLog = nullptr;
    }
};

// Opens the mixer on SDL's current audio driver; the error text when it cannot.
bool openMixer(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(OutputRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v & 0xff));
    b.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, uint16_t(v & 0xffff));
    put16(b, uint16_t(v >> 16));
}

// A clip as an in-memory WAV file, so the mixer converts it to the device's format itself.
std::vector<uint8_t> wavBytes(const AudioClip& clip) {
    const uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, uint32_t(clip.sampleRate));
    put32(b, uint32_t(clip.sampleRate * 2));
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataBytes);
    for (int16_t s : clip.samples) put16(b, uint16_t(s));
    return b;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(Engine& engine) {
    const AlsaMessagesToLog quiet(engine.log());
    std::string error;
    if (!openMixer(error)) {
        engine.log().warning("no sound device (" + error + "); using the dummy audio driver");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openMixer(error)) {
            engine.log().error("audio did not start: " + error);
            return nullptr;
        }
    }
    const char* name = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<SdlAudio>(new SdlAudio(engine, name ? name : ""));
}

SdlAudio::SdlAudio(Engine& engine, std::string driver) : Audio(engine), driver_(std::move(driver)) {
    Mix_AllocateChannels(MaxVoices);
    loadClips();
}

SdlAudio::~SdlAudio() {
    stopAll();
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::loadClips() {
    // All at start-up: rendering a music track mid-game would be a hitch.
    chunks_.assign(size_t(clips().size()), nullptr);
    for (int i = 0; i < clips().size(); ++i) {
        const std::vector<uint8_t> wav = wavBytes(clips().render(i));
        chunks_[size_t(i)] = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
        if (!chunks_[size_t(i)])
            engine().log().error("sound clip \"" + clips().name(i) + "\" did not load: " + Mix_GetError());
    }
}

bool SdlAudio::startVoice(int slot, int clip, bool loop, float gain) {
    Mix_Chunk* chunk = chunks_[size_t(clip)];
    if (!chunk) return false;
    setVoiceGain(slot, gain);
    if (Mix_PlayChannel(slot, chunk, loop ? -1 : 0) < 0) {
        engine().log().warning("sound clip \"" + clips().name(clip) + "\" did not play: " + Mix_GetError());
        return false;
    }
    return true;
}

void SdlAudio::setVoiceGain(int slot, float gain) { Mix_Volume(slot, int(std::lround(gain * MIX_MAX_VOLUME))); }

void SdlAudio::stopVoice(int slot) { Mix_HaltChannel(slot); }

bool SdlAudio::voiceEnded(int slot, double, float) const { return Mix_Playing(slot) == 0; }

}  // namespace gh
