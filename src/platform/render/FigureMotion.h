#pragma once
// The zombies' moves as stances: a shambling walk that drags one leg, a hurried reaching walk
// while chasing, a run, an attack that claws and lunges, a fall onto the back and a rise from
// it. The gait's cycle follows the ground covered, so feet do not slide whatever the speed.
// Pure maths, tested without a GPU.
#include "platform/render/PoseState.h"

namespace gh {

class FigureMotion {
public:
    static constexpr float FallSeconds = 0.45f;  // from the hit to the ground
    static constexpr float RiseSeconds = 1.3f;   // from lying to walking on
    static constexpr float BlendSeconds = 0.3f;  // any other change of pose

    // What is drawn now: the pose's stance, reached from the stance the figure had when the
    // pose changed.
    static Stance shown(const PoseState& s);
    // The pose's own stance, as if it had been held for a while.
    static Stance held(const PoseState& s);
    // Metres of ground one gait cycle (two steps) covers at the state's pace.
    static float cycleMetres(const PoseState& s);
    // 0 walking, 1 running: the run pose, or a walk fast enough to be one.
    static float runShare(const PoseState& s);
};

}  // namespace gh
