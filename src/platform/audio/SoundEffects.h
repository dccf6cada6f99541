#pragma once
// The game's short sounds: the button click and the two zombie crash sounds.
#include "platform/audio/AudioClip.h"

namespace gh {

class SoundEffects {
public:
    static constexpr double ClickSeconds = 0.07;
    static constexpr double CrashSeconds = 0.7;

    static AudioClip click();
    // variant 0 or 1: a thud with a wet splat, pitched apart so repeats don't sound canned.
    static AudioClip crash(int variant);
};

}  // namespace gh
