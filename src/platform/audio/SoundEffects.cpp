#include "platform/audio/SoundEffects.h"

#include "platform/audio/Synth.h"

namespace gh {

AudioClip SoundEffects::click() {
    Synth s(ClickSeconds, false, 7);
    s.note(0.0, 0.01, 1900.0f, Synth::Wave::Sine, 0.5f, {0.001f, 0.04f, 0.0f, 0.02f}, 1400.0f);
    s.noise(0.0, 0.004, 0.2f, {0.0005f, 0.004f, 0.0f, 0.002f}, 0.0f);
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

AudioClip SoundEffects::engine(int band) {
    // Whole hertz, so every firing and partial ends exactly at the loop's seam.
    static constexpr float Firing[EngineBands] = {55.0f, 80.0f, 115.0f, 165.0f};
    const float f = Firing[band < 0 ? 0 : band >= EngineBands ? EngineBands - 1 : band];
    const Synth::Envelope held{0.0f, 0.0f, 1.0f, 0.0f};
    Synth s(EngineSeconds, true, 31u + uint32_t(band));
    // The exhaust's bark: each firing rings the pipe, a little unevenly, every fourth one softer.
    // What a small speaker plays is this ringing, above the firing note itself.
    s.firing(0.0, EngineSeconds, {f, f * 3.0f, 0.3f / f, 0.25f, 0.3f}, 0.55f);
    s.firing(0.0, EngineSeconds, {f, f * 7.0f, 0.12f / f, 0.4f, 0.0f}, 0.2f);
    s.note(0.0, EngineSeconds, f, Synth::Wave::Sine, 0.12f, held);
    // Intake and mechanical hiss under it.
    s.noise(0.0, EngineSeconds, 0.05f, held, 0.6f);
    return s.finish();
}

}  // namespace gh
