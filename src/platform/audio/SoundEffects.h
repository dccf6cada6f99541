#pragma once
// The game's short sounds: the button click, the two zombie crash sounds, a kill's crunch, the
// pick-up chime and the engine loops.
#include "platform/audio/AudioClip.h"

namespace gh {

class SoundEffects {
public:
    static constexpr double ClickSeconds = 0.07;
    static constexpr double CrashSeconds = 0.7;

    static AudioClip click();
    // variant 0 or 1: a thud with a wet splat, pitched apart so repeats don't sound canned.
    static AudioClip crash(int variant);
    // Bones giving way under the wheels: a ragged run of snaps over a wet squash.
    static constexpr double KillSeconds = 0.5;
    static AudioClip kill();
    // Two bell strokes rising a fifth: a power picked up.
    static constexpr double PickUpSeconds = 0.8;
    static AudioClip pickUp();
    // A seamless one-second loop of the truck's motor at one of EngineBands pitches, lowest first;
    // the truck's engine sound blends the two nearest its revolutions.
    static constexpr int EngineBands = 4;
    static constexpr double EngineSeconds = 1.0;
    static AudioClip engine(int band);
};

}  // namespace gh
