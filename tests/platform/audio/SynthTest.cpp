#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Synth.h"

using namespace gh;

namespace {

double rms(const std::vector<float>& mix, double from, double to) {
    const size_t a = size_t(from * Synth::SampleRate), b = size_t(to * Synth::SampleRate);
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(mix[i]) * mix[i];
    return std::sqrt(sum / double(b - a));
}

}  // namespace

TEST(Synth, EnvelopeShape) {
    const Synth::Envelope env{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        double t, length;
        float level;
    } cases[] = {
        {-0.1, 1.0, 0.0f},   // before the note
        {0.05, 1.0, 0.5f},   // half way up the attack
        {0.1, 1.0, 1.0f},    // peak
        {0.2, 1.0, 0.75f},   // half way down the decay
        {0.6, 1.0, 0.5f},    // sustained
        {1.2, 1.0, 0.25f},   // half way through the release
        {1.4, 1.0, 0.0f},    // released
        {0.25, 0.05, 0.25f},  // a note shorter than its attack releases from where it got to
    };
    for (const Case& c : cases) EXPECT_NEAR(Synth::envelopeAt(env, c.t, c.length), c.level, 1e-5) << c.t;
}

TEST(Synth, WrappedBufferCarriesTailsRoundToTheStart) {
    const Synth::Envelope env{0.001f, 0.0f, 1.0f, 0.3f};
    for (bool wrap : {true, false}) {
        Synth s(1.0, wrap, 1);
        s.note(0.8, 0.3, 440.0f, Synth::Wave::Sine, 0.5f, env);  // runs 0.1 s past the end, then releases
        const double head = rms(s.mix(), 0.0, 0.1);
        if (wrap)
            EXPECT_GT(head, 0.2) << "the note's end is missing from the loop's start";
        else
            EXPECT_EQ(head, 0.0) << "a one-off must not sound at its start";
        EXPECT_GT(rms(s.mix(), 0.85, 0.95), 0.2);
    }
}

TEST(Synth, MidiNotes) {
    EXPECT_FLOAT_EQ(Synth::midiToHz(69), 440.0f);
    EXPECT_NEAR(Synth::midiToHz(60), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(Synth::midiToHz(81), 880.0f);
}

TEST(Synth, LoudMixesAreLimitedNotWrapped) {
    Synth s(0.2, false, 1);
    for (int i = 0; i < 8; ++i) s.note(0.0, 0.2, 110.0f, Synth::Wave::Square, 1.0f, {});
    const AudioClip clip = s.finish();
    int16_t lo = 0, hi = 0;
    for (int16_t v : clip.samples) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GT(hi, 30000);
    EXPECT_LT(lo, -30000);  // an overflow would flip the sign of the loudest samples
}
