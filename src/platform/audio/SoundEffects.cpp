#include "platform/audio/SoundEffects.h"

#include "platform/audio/Synth.h"

namespace gh {

AudioClip SoundEffects::click() {
    Synth s(ClickSeconds, false, 7);
    // A switch's tick: a dry snap with a short plastic ring, and the softer one of its return.
    s.noise(0.0, 0.003, 0.7f, {0.0002f, 0.003f, 0.0f, 0.003f}, 0.1f);
    s.note(0.0, 0.004, 2600.0f, Synth::Wave::Sine, 0.35f, {0.0005f, 0.012f, 0.0f, 0.01f}, 2300.0f);
    s.noise(0.028, 0.002, 0.3f, {0.0002f, 0.002f, 0.0f, 0.003f}, 0.2f);
    s.note(0.028, 0.003, 1900.0f, Synth::Wave::Sine, 0.15f, {0.0005f, 0.008f, 0.0f, 0.008f});
    return s.finish();
}

AudioClip SoundEffects::crash(int variant) {
    const float pitch = variant == 0 ? 1.0f : 0.8f;
    Synth s(CrashSeconds, false, variant == 0 ? 11u : 23u);
    // The blow: a sharp crack of the bumper, then the dull weight of a body.
    s.noise(0.0, 0.012, 0.9f, {0.0005f, 0.012f, 0.0f, 0.02f}, 0.1f);
    s.note(0.0, 0.22, 150.0f * pitch, Synth::Wave::Sine, 0.9f, {0.001f, 0.22f, 0.0f, 0.08f}, 45.0f * pitch);
    s.noise(0.0, 0.25, 0.6f, {0.001f, 0.2f, 0.1f, 0.12f}, 0.85f);
    // The splat: wet, mid-range noise that dies quickly, and a squelch gliding down.
    s.noise(0.015, 0.14, 0.45f, {0.003f, 0.12f, 0.0f, 0.06f}, 0.45f);
    s.note(0.03, 0.16, 380.0f * pitch, Synth::Wave::Saw, 0.14f, {0.005f, 0.14f, 0.0f, 0.05f}, 110.0f * pitch);
    // The truck's body panels ring a little, out of tune with each other.
    s.note(0.0, 0.35, 587.0f / pitch, Synth::Wave::Sine, 0.07f, {0.001f, 0.35f, 0.0f, 0.15f});
    s.note(0.0, 0.25, 1371.0f / pitch, Synth::Wave::Sine, 0.04f, {0.001f, 0.25f, 0.0f, 0.1f});
    s.note(0.0, 0.2, 2113.0f / pitch, Synth::Wave::Sine, 0.025f, {0.001f, 0.2f, 0.0f, 0.08f});
    return s.finish();
}

AudioClip SoundEffects::kill() {
    Synth s(KillSeconds, false, 41);
    s.noise(0.0, 0.18, 0.6f, {0.004f, 0.15f, 0.0f, 0.1f}, 0.9f);
    s.note(0.0, 0.12, 110.0f, Synth::Wave::Sine, 0.6f, {0.002f, 0.12f, 0.0f, 0.05f}, 50.0f);
    // Snaps at uneven gaps, each a few milliseconds of bright noise, the later ones softer.
    static constexpr double Snaps[] = {0.0, 0.018, 0.047, 0.061, 0.095, 0.128, 0.17};
    float amp = 0.9f;
    for (double at : Snaps) {
        s.noise(at, 0.004, amp, {0.0003f, 0.004f, 0.0f, 0.006f}, 0.15f);
        amp *= 0.82f;
    }
    return s.finish();
}

AudioClip SoundEffects::pickUp() {
    Synth s(PickUpSeconds, false, 53);
    // A bell's partials sit off the harmonic series; that is what makes it a bell and not a beep.
    const Synth::Envelope ring{0.002f, 0.5f, 0.0f, 0.2f};
    const float strokes[] = {Synth::midiToHz(88), Synth::midiToHz(95)};  // E6, B6
    for (int i = 0; i < 2; ++i) {
        const double at = 0.09 * i;
        const float f = strokes[i];
        s.note(at, 0.55, f, Synth::Wave::Sine, 0.35f, ring);
        s.note(at, 0.3, f * 2.76f, Synth::Wave::Sine, 0.12f, {0.001f, 0.3f, 0.0f, 0.1f});
        s.note(at, 0.15, f * 5.4f, Synth::Wave::Sine, 0.05f, {0.001f, 0.15f, 0.0f, 0.05f});
        s.note(at, 0.7, f * 0.5f, Synth::Wave::Sine, 0.08f, {0.004f, 0.7f, 0.0f, 0.1f});
    }
    return s.finish();
}

AudioClip SoundEffects::engine(int band) {
    // Whole hertz, so every firing and partial ends exactly at the loop's seam.
    static constexpr float Firing[EngineBands] = {55.0f, 80.0f, 115.0f, 165.0f};
    const float f = Firing[band < 0 ? 0 : band >= EngineBands ? EngineBands - 1 : band];
    const Synth::Envelope held{0.0f, 0.0f, 1.0f, 0.0f};
    Synth s(EngineSeconds, true, 31u + uint32_t(band));
    // The exhaust's bark: each firing rings the pipe, a little unevenly, every fourth one softer.
    // What a small speaker plays is this ringing, above the firing note itself.
    s.firing(0.0, EngineSeconds, {f, f * 5.0f, 0.3f / f, 0.25f, 0.3f}, 0.55f);
    s.firing(0.0, EngineSeconds, {f, f * 7.0f, 0.12f / f, 0.4f, 0.0f}, 0.2f);
    s.note(0.0, EngineSeconds, f, Synth::Wave::Sine, 0.06f, held);
    // Intake and mechanical hiss under it.
    s.noise(0.0, EngineSeconds, 0.05f, held, 0.6f);
    return s.finish();
}

}  // namespace gh
