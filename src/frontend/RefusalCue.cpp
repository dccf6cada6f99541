#include "frontend/RefusalCue.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
constexpr float Swings = 3.0f;  // whole sideways swings in one play
}

void RefusalCue::reflect(gh::Reflect& r) {
    r.field("distance", distance);
    r.field("seconds", seconds);
    r.field("flashColor", flashColor);
    r.field("playing", playing);
    r.op("Play", &RefusalCue::Play);
}

glm::vec4* RefusalCue::tint() {
    if (gh::Text* text = getComponent<gh::Text>()) return &text->color;
    if (gh::Image* image = getComponent<gh::Image>()) return &image->color;
    return nullptr;
}

void RefusalCue::Play() {
    if (shake_.running()) {
        shake_.cancel();
        rest();
    }
    playing = true;
    restPosition_ = transform().localPosition();
    if (const glm::vec4* c = tint()) restColor_ = *c;
    // Unscaled, so it answers on a screen that holds game time too.
    shake_ = engine().tweens().value(gameObject(), 0.0f, 1.0f, seconds);
    shake_.ease(gh::Ease::Linear).unscaledTime().onUpdate(this, &RefusalCue::step);
}

void RefusalCue::step(float k) {
    if (k >= 1.0f) {
        rest();
        return;
    }
    // Swings that die away, and a flash that fades back to the element's own colour.
    const float swing = std::sin(k * Swings * 2.0f * std::numbers::pi_v<float>) * (1.0f - k);
    transform().setLocalPosition(restPosition_ + glm::vec3(distance * swing, 0.0f, 0.0f));
    if (glm::vec4* c = tint()) *c = glm::mix(flashColor, restColor_, k);
}

void RefusalCue::rest() {
    playing = false;
    transform().setLocalPosition(restPosition_);
    if (glm::vec4* c = tint()) *c = restColor_;
}

void RefusalCue::onDestroy() { shake_.cancel(); }
