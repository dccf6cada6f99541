#pragma once
// One thing the player may trade for speed (shadows, the effects' amount...) as the settings save
// it: 0 is auto, 1 the plainest level ("OFF") up to the finest, names.size().
#include <vector>

namespace gh {

struct QualityKnob {
    const char* key;    // the saved setting
    const char* title;  // the settings row's label, before the level's name
    std::vector<const char*> names;  // level 1 up

    int finest() const { return int(names.size()); }
};

// On auto, when frames are too slow, this knob drops to this level.
struct QualityStep {
    int knob;
    int level;
};

}  // namespace gh
