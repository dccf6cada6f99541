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
    // The body: a falling thump and a low rumble.
    s.note(0.0, 0.25, 130.0f * pitch, Synth::Wave::Sine, 0.8f, {0.002f, 0.25f, 0.0f, 0.1f}, 38.0f * pitch);
    s.noise(0.0, 0.35, 0.5f, {0.002f, 0.3f, 0.1f, 0.15f}, 0.93f);
    // The splat: brighter noise that dies quickly, and a squelch gliding down.
    s.noise(0.01, 0.12, 0.35f, {0.001f, 0.1f, 0.0f, 0.05f}, 0.35f);
    s.note(0.03, 0.18, 420.0f * pitch, Synth::Wave::Saw, 0.18f, {0.005f, 0.15f, 0.0f, 0.05f}, 90.0f * pitch);
    // A little metal ring from the truck.
    s.note(0.0, 0.4, 587.0f / pitch, Synth::Wave::Sine, 0.06f, {0.001f, 0.4f, 0.0f, 0.15f});
    s.note(0.0, 0.3, 1371.0f / pitch, Synth::Wave::Sine, 0.03f, {0.001f, 0.3f, 0.0f, 0.1f});
    return s.finish();
}

AudioClip SoundEffects::engine(int band) {
    // Whole hertz, so every partial ends its last period exactly at the loop's seam. The firing
    // note is kept low and soft; what a small speaker plays is the growl of its overtones.
    static constexpr float Firing[EngineBands] = {55.0f, 80.0f, 115.0f, 165.0f};
    const float f = Firing[band < 0 ? 0 : band >= EngineBands ? EngineBands - 1 : band];
    const Synth::Envelope held{0.0f, 0.0f, 1.0f, 0.0f};
    Synth s(EngineSeconds, true, 31u + uint32_t(band));
    s.note(0.0, EngineSeconds, f, Synth::Wave::Saw, 0.08f, held);
    s.note(0.0, EngineSeconds, f * 2.0f, Synth::Wave::Saw, 0.12f, held);
    s.note(0.0, EngineSeconds, f * 3.0f, Synth::Wave::Square, 0.12f, held);
    s.note(0.0, EngineSeconds, f * 4.0f, Synth::Wave::Saw, 0.08f, held);
    s.noise(0.0, EngineSeconds, 0.06f, held, 0.5f);
    return s.finish();
}

}  // namespace gh
