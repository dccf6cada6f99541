/*
 * Plays the game's voices through SDL_mixer, one mixer channel per voice slot. open starts the
 * mixer, falling back to the dummy driver, and the constructor then renders and loads each clip
 * into a chunk. One-shots play their chunk directly; a loop normally plays a silent chunk whose
 * output the resample effect overwrites with the clip at the voice's pitch. That effect runs on
 * the mixer's thread, and while a voice plays the game's side changes only its atomic pitch.
 */
#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/audio/AlsaMessagesToLog.h"
#include "platform/core/Engine.h"

namespace gh {

namespace {

constexpr int OutputRate = 44100;
constexpr size_t SilenceBytes = 4096 * 4;  // a short stretch of 16-bit stereo frames

// Opens the mixer on SDL's current audio driver; the error text when it cannot.
bool openMixer(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(OutputRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undone here so that a second attempt initialises audio afresh and takes up a newly
        // hinted driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void put16(std::vector<uint8_t>& b, uint16_t v) {
    // WAV numbers are stored low byte first: 0x1234 becomes 34 12.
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
    // The size of all that follows this field: 36 more header bytes and the samples. Three samples
    // give 42, in a file of 50 bytes.
    put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, uint32_t(clip.sampleRate));
    // Bytes per second, at two bytes for each mono sample.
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
        // Override priority makes the hint win even over a driver named in the environment.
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
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // resample reads and writes 16-bit stereo frames. With another output format silence_ stays
    // null, and loops play their chunk directly at recorded speed.
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS && channels == 2) {
        silenceBytes_.assign(SilenceBytes, 0);
        // The mixer does not copy these bytes, so the buffer must stay unchanged for as long as
        // the chunk is in use.
        silence_ = Mix_QuickLoad_RAW(silenceBytes_.data(), Uint32(silenceBytes_.size()));
    }
}

SdlAudio::~SdlAudio() {
    // Voices stop before their chunks are freed, and the mixer closes last. stopAll belongs here
    // because the base destructor could no longer reach this class's stopVoice.
    stopAll();
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c) Mix_FreeChunk(c);
    if (silence_) Mix_FreeChunk(silence_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::loadClips() {
    // All at start-up: rendering a music track mid-game would be a hitch.
    chunks_.assign(size_t(clips().size()), nullptr);
    for (int i = 0; i < clips().size(); ++i) {
        const std::vector<uint8_t> wav = wavBytes(clips().render(i));
        // The mixer converts the clip into memory of its own, so the local bytes may go
        // afterwards. A failed load leaves null, which startVoice refuses.
        chunks_[size_t(i)] = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
        if (!chunks_[size_t(i)])
            engine().log().error("sound clip \"" + clips().name(i) + "\" did not load: " + Mix_GetError());
    }
}

bool SdlAudio::startVoice(int slot, int clip, bool loop, float gain) {
    Mix_Chunk* chunk = chunks_[size_t(clip)];
    if (!chunk) return false;
    setVoiceGain(slot, gain);
    // An effect left from an earlier loop would overwrite the new sound.
    Mix_UnregisterAllEffects(slot);
    // At least one whole frame of 4 bytes is needed, as resample wraps its position by the frame
    // count.
    if (loop && silence_ && chunk->alen >= 4) return startResampled(slot, *chunk);
    if (Mix_PlayChannel(slot, chunk, loop ? -1 : 0) < 0) {
        engine().log().warning("sound clip \"" + clips().name(clip) + "\" did not play: " + Mix_GetError());
        return false;
    }
    return true;
}

// A gain of 0.5 becomes 64 of the mixer's 128 steps.
void SdlAudio::setVoiceGain(int slot, float gain) { Mix_Volume(slot, int(std::lround(gain * MIX_MAX_VOLUME))); }

void SdlAudio::setVoicePitch(int slot, float pitch) { resampled_[size_t(slot)].pitch.store(pitch, std::memory_order_relaxed); }

bool SdlAudio::startResampled(int slot, const Mix_Chunk& clip) {
    // The channel's effects are gone (startVoice took them off under the mixer's lock), so the
    // mixer thread is not reading this voice; registering the effect hands it over.
    Resampled& voice = resampled_[size_t(slot)];
    voice.clip = &clip;
    voice.frame = 0.0;
    // Each loop starts at recorded speed, so a pitch must be set after the voice has started.
    voice.pitch.store(1.0f, std::memory_order_relaxed);
    // Registered before playing, so the first buffer already carries the clip instead of silence.
    if (!Mix_RegisterEffect(slot, resample, nullptr, &voice) || Mix_PlayChannel(slot, silence_, -1) < 0) {
        engine().log().warning(std::string("a looping sound did not play: ") + Mix_GetError());
        Mix_UnregisterAllEffects(slot);
        return false;
    }
    return true;
}

// On the mixer's thread: the clip read at the voice's speed, between samples by a straight line,
// round and round.
void SdlAudio::resample(int, void* stream, int bytes, void* voicePtr) {
    Resampled& voice = *static_cast<Resampled*>(voicePtr);
    const auto* in = reinterpret_cast<const int16_t*>(voice.clip->abuf);
    const size_t inFrames = voice.clip->alen / 4;
    auto* out = static_cast<int16_t*>(stream);
    // Read once per buffer, so a new pitch is heard from the next buffer on.
    const double step = voice.pitch.load(std::memory_order_relaxed);
    double at = voice.frame;
    for (int f = 0; f < bytes / 4; ++f) {
        // The frame after the last is the first, which joins the loop's ends smoothly.
        const size_t i = size_t(at), j = (i + 1) % inFrames;
        const float t = float(at - double(i));
        // At position 10.25, samples of 100 and 200 in frames 10 and 11 give 125. The result lies
        // between its two inputs, so it fits 16 bits.
        for (int c = 0; c < 2; ++c)
            out[2 * f + c] = int16_t(std::lround(float(in[2 * i + c]) * (1.0f - t) + float(in[2 * j + c]) * t));
        at += step;
        while (at >= double(inFrames)) at -= double(inFrames);
    }
    // The fraction is kept too, so the next buffer carries on without a jump.
    voice.frame = at;
}

void SdlAudio::stopVoice(int slot) { Mix_HaltChannel(slot); }

// The mixer itself tells when a sound is over; elapsed time and clip length are not used.
bool SdlAudio::voiceEnded(int slot, double, float) const { return Mix_Playing(slot) == 0; }

}  // namespace gh
