#pragma once
// The game's small synthesiser: oscillators, envelopes, noise and drums mixed into a float buffer.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gh {

class Synth {
public:
    static constexpr int SampleRate = 22050;

    enum class Wave { Sine, Triangle, Square, Saw };

    // Attack, decay and release in seconds; sustain is a level (0..1) held until the note's end.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 0.7f;
        float release = 0.1f;
    };

    // A buffer of the given length; with wrap set, sound running past the end continues at the
    // start, so a music loop has no seam.
    Synth(double lengthSeconds, bool wrap, uint32_t noiseSeed);

    // A note from start for length seconds (plus its release), gliding from freq to glideTo.
    void note(double start, double length, float freq, Wave wave, float amp, const Envelope& env,
              float glideTo = 0.0f);
    // Filtered noise: smoothing 0 is white, near 1 is a low rumble.
    void noise(double start, double length, float amp, const Envelope& env, float smoothing);
    // A motor's firing: rate pulses a second from start for length seconds, each a burst ringing
    // at ring hertz and dying away over decay seconds. Firings differ by up to jitter (0..1) of amp,
    // one from the next, and every fourth is weaker by lope (0..1): a motor's uneven beat.
    struct Firing {
        float rate = 50.0f;
        float ring = 200.0f;
        float decay = 0.004f;
        float jitter = 0.2f;
        float lope = 0.0f;
    };
    void firing(double start, double length, const Firing& f, float amp);
    void kick(double start, float amp);
    void snare(double start, float amp);
    void hat(double start, float amp);

    static float midiToHz(int note);
    static float envelopeAt(const Envelope& env, double t, double length);

    // The mix as 16-bit samples, softly limited so loud passages never wrap around, at level
    // (0..1) of full scale.
    AudioClip finish(float level = 1.0f) const;
    const std::vector<float>& mix() const { return mix_; }

private:
    void add(int64_t i, float v);
    float nextNoise();

    std::vector<float> mix_;
    bool wrap_;
    uint32_t noiseState_;
};

}  // namespace gh
