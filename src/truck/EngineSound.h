#pragma once
// The motor of the truck in play as heard: looping sources of rising pitch, the two nearest the
// motor's revolutions blended, louder as the revolutions climb. Each is sped up or slowed down
// to the note the revolutions make, so the two blended sound one note that glides with them.
// Rides along with that truck.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class EngineSound : public gh::Component {
    GH_COMPONENT(EngineSound)
public:
    // Lowest pitch first; each loops its own clip.
    std::vector<gh::Ref<gh::AudioSource>> bands;
    float idleVolume = 0.45f;
    float fullVolume = 0.9f;
    // How much higher each band's loop sounds than the one below it (the ratio of their notes).
    float bandStep = 1.44f;

    void reflect(gh::Reflect& r) override;
    void lateUpdate() override;

    // The volume of band i of n at revolutions rpm (0..1 through the gear).
    float bandVolume(int i, int n, float rpm) const;
    // The speed band i of n plays at, so that it sounds the note of revolutions rpm.
    float bandPitch(int i, int n, float rpm) const;
};
