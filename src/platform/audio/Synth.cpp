/*
 * Builds short clips by summing sounds into one float buffer, turned into 16-bit samples at the
 * end. The note, noise and firing methods turn seconds into sample indices and hand one value per
 * sample to add, which places it in the buffer; the drums are presets of note and noise. Noise and
 * firing draw from one shared random sequence, so swapping two such calls changes the clip.
 * Finishing only reads the mix, so it can be repeated at another level.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gh {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Phase counts cycles, not radians, so only its fraction matters: 2.25 gives p = 0.25, where the
// sine peaks.
float oscillator(Synth::Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Synth::Wave::Sine: return float(std::sin(TwoPi * p));
        case Synth::Wave::Triangle: return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Synth::Wave::Square: return p < 0.5 ? 0.6f : -0.6f;  // squares sound louder: tame them
        case Synth::Wave::Saw: return float(2.0 * p - 1.0) * 0.7f;
    }
    return 0.0f;
}

int64_t sampleOf(double seconds) { return int64_t(std::llround(seconds * Synth::SampleRate)); }

}  // namespace

// At least one sample, so add never takes a remainder by zero; the seed is made odd because
// xorshift would stay at zero for ever.
Synth::Synth(double lengthSeconds, bool wrap, uint32_t noiseSeed)
    : mix_(size_t(std::max<int64_t>(1, sampleOf(lengthSeconds))), 0.0f), wrap_(wrap), noiseState_(noiseSeed | 1u) {}

void Synth::add(int64_t i, float v) {
    const int64_t n = int64_t(mix_.size());
    // A negative i leaves a negative remainder, hence the second step: with n = 100, -30 becomes
    // 70.
    if (wrap_) mix_[size_t(((i % n) + n) % n)] += v;
    else if (i >= 0 && i < n) mix_[size_t(i)] += v;
}

float Synth::nextNoise() {
    // xorshift: the clips come out the same on every run without touching the game's random source
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return float(noiseState_) / float(UINT32_MAX) * 2.0f - 1.0f;
}

float Synth::midiToHz(int note) { return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f); }

// The release falls from the level reached at length, so a note cut off halfway through its attack
// fades from 0.5 without a jump.
float Synth::envelopeAt(const Envelope& env, double t, double length) {
    if (t < 0.0) return 0.0f;
    auto held = [&](double u) -> double {
        if (u < env.attack) return env.attack > 0 ? u / env.attack : 1.0;
        const double d = u - env.attack;
        if (d < env.decay) return 1.0 - (1.0 - env.sustain) * (d / env.decay);
        return env.sustain;
    };
    if (t < length) return float(held(t));
    const double r = t - length;
    if (env.release <= 0.0f || r >= env.release) return 0.0f;
    return float(held(length) * (1.0 - r / env.release));
}

void Synth::note(double start, double length, float freq, Wave wave, float amp, const Envelope& env, float glideTo) {
    const int64_t first = sampleOf(start);
    const int64_t count = sampleOf(length + env.release);
    const float target = glideTo > 0.0f ? glideTo : freq;
    double phase = 0.0;
    for (int64_t k = 0; k < count; ++k) {
        const double t = double(k) / SampleRate;
        const double f = freq + (target - freq) * std::min(1.0, t / std::max(length, 1e-6));
        add(first + k, amp * envelopeAt(env, t, length) * oscillator(wave, phase));
        // Summing the phase step by step keeps the wave continuous while f glides.
        phase += f / SampleRate;
    }
}

void Synth::noise(double start, double length, float amp, const Envelope& env, float smoothing) {
    const int64_t first = sampleOf(start);
    const int64_t count = sampleOf(length + env.release);
    float low = 0.0f;
    for (int64_t k = 0; k < count; ++k) {
        // A one-pole low-pass: each sample keeps a smoothing share of the last one.
        low = low * smoothing + nextNoise() * (1.0f - smoothing);
        // Smoothed noise is quieter: bring it back up so amp means about the same either way.
        const float gain = 1.0f + smoothing * 3.0f;
        add(first + k, amp * gain * envelopeAt(env, double(k) / SampleRate, length) * low);
    }
}

void Synth::firing(double start, double length, const Firing& f, float amp) {
    // After six decays the ring is down to about 0.25%, so cutting it there is hardly heard.
    const int64_t ringFor = sampleOf(f.decay * 6.0);
    const int count = int(std::lround(length * f.rate));
    for (int k = 0; k < count; ++k) {
        const int64_t first = sampleOf(start + k / double(f.rate));
        const float weak = k % 4 == 3 ? 1.0f - f.lope : 1.0f;
        // Draws once per firing even when jitter is 0, which moves later noise along.
        const float a = amp * weak * (1.0f + f.jitter * nextNoise());
        for (int64_t i = 0; i < ringFor; ++i) {
            const double t = double(i) / SampleRate;
            add(first + i, a * float(std::exp(-t / f.decay) * std::sin(TwoPi * f.ring * t)));
        }
    }
}

void Synth::kick(double start, float amp) {
    note(start, 0.12, 150.0f, Wave::Sine, amp, {0.002f, 0.12f, 0.0f, 0.05f}, 45.0f);
}

void Synth::snare(double start, float amp) {
    note(start, 0.05, 190.0f, Wave::Triangle, amp * 0.5f, {0.001f, 0.05f, 0.0f, 0.03f});
    noise(start, 0.12, amp * 0.6f, {0.001f, 0.12f, 0.0f, 0.04f}, 0.2f);
}

void Synth::hat(double start, float amp) { noise(start, 0.03, amp, {0.001f, 0.03f, 0.0f, 0.02f}, 0.0f); }

AudioClip Synth::finish(float level) const {
    AudioClip clip;
    clip.sampleRate = SampleRate;
    clip.samples.resize(mix_.size());
    // tanh stays within 1, so up to level 1 no sample passes 32000, inside the 16-bit limit of
    // 32767.
    for (size_t i = 0; i < mix_.size(); ++i)
        clip.samples[i] = int16_t(std::lround(std::tanh(mix_[i]) * 32000.0f * level));
    return clip;
}

}  // namespace gh
