/*
 * Holds the fixed tables behind the quality settings, with a lookup from a saved key to its knob.
 */
#include "platform/render/QualityKnobs.h"

#include <array>
#include <cstring>

#include "platform/render/EffectsQuality.h"
#include "platform/render/ShadowQuality.h"
#include "platform/render/TextureQuality.h"

namespace gh {

namespace {

// Rows must follow the order of QualityKnobs::Id, because the renderer indexes all() by id. Names
// start at level 1, so LOW is level 2 for both shadows and effects.
const std::array<QualityKnob, QualityKnobs::Count> Knobs{{
    {ShadowQuality::Key, "SHADOWS", {"OFF", "LOW", "HIGH"}},
    {EffectsQuality::Key, "EFFECTS", {"OFF", "LOW", "MEDIUM", "HIGH"}},
    {TextureQuality::Key, "TEXTURES", {"OFF", "ON"}},
}};

constexpr std::array<QualityStep, 5> Ladder{{
    {QualityKnobs::Effects, EffectsQuality::Medium},
    {QualityKnobs::Shadows, ShadowQuality::Low},
    {QualityKnobs::Textures, TextureQuality::Off},
    {QualityKnobs::Effects, EffectsQuality::Low},
    {QualityKnobs::Shadows, ShadowQuality::Off},
}};

}  // namespace

std::span<const QualityKnob> QualityKnobs::all() { return Knobs; }

std::span<const QualityStep> QualityKnobs::ladder() { return Ladder; }

const QualityKnob* QualityKnobs::find(const char* key) {
    // The keys are compared by their text, not by their pointers.
    for (const QualityKnob& k : Knobs)
        if (std::strcmp(k.key, key) == 0) return &k;
    return nullptr;
}

}  // namespace gh
