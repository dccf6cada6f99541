#pragma once
// A short visible "no" on one element (a price the balance cannot pay, a closed level's lock):
// it shakes sideways and flashes in a warning colour for a moment, then rests where it was.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"

class RefusalCue : public gh::Component {
    GH_COMPONENT(RefusalCue)
public:
    float distance = 14.0f;  // UI pixels either way at the start of the shake
    float seconds = 0.45f;
    glm::vec4 flashColor{1.0f, 0.25f, 0.2f, 1.0f};

    bool playing = false;  // shaking now

    // Starts again from rest when it is already playing, so taps in a row never drift it.
    void Play();

    void reflect(gh::Reflect& r) override;
    void onDestroy() override;

private:
    void step(float k);
    void rest();
    // The tint this cue flashes: its text's colour, else its image's.
    glm::vec4* tint();

    gh::TweenHandle shake_;
    glm::vec3 restPosition_{0.0f};
    glm::vec4 restColor_{1.0f};
};
