#pragma once
// The game's quality knobs, their settings rows' words, and the order auto gives them up in.
// A new knob joins with an id here, a row in all(), its steps in ladder(), what the renderer does
// with its level (Renderer::applyLevel) and a QualityButton on the settings page naming its key.
#include <span>

#include "platform/render/QualityKnob.h"

namespace gh {

struct QualityKnobs {
    enum Id : int { Shadows, Effects, Textures, Count };

    static std::span<const QualityKnob> all();
    // Cheapest loss first: half the dust (puffs overlap, the plumes still read), then soft shadows
    // for outlines on the ground, then the surfaces' detail (their colours stay, and nothing in
    // play is read from it), then a quarter of the dust, then the shadows themselves, which show
    // where a truck in the air will land. Effects are never turned off by auto: a hit's
    // splash is how a player sees it counted.
    static std::span<const QualityStep> ladder();
    // The knob saved under this key, or null.
    static const QualityKnob* find(const char* key);
};

}  // namespace gh
