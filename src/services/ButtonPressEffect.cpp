/*
 * Shrinks a button while it is held, with an optional click, and restores it on release. Both
 * handlers receive the button as an argument, so the component keeps no state between press and
 * release.
 */
#include "services/ButtonPressEffect.h"

#include "platform/audio/Audio.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"

void ButtonPressEffect::reflect(gh::Reflect& r) {
    r.field("playclip", playclip);
    r.op("ButtonPressed", &ButtonPressEffect::ButtonPressed);
    r.op("ButtonReleased", &ButtonPressEffect::ButtonReleased);
}

void ButtonPressEffect::ButtonPressed(gh::GameObject* btn) {
    if (playclip)
        if (gh::Audio* audio = engine().findService<gh::Audio>()) {
            // At the camera, so the click is heard at full strength; a scene without one clicks at the ear.
            const gh::Camera* cam = gh::CameraView::activeCamera(engine());
            audio->playOneShot(gh::ClipLibrary::ButtonSound,
                               cam ? cam->transform().position() : audio->listenerPosition());
        }
    // The scale is set outright, not multiplied, so repeated presses stay at 0.95. The release
    // likewise sets 1, which makes 1 the expected resting scale of a button.
    if (btn) btn->transform().setLocalScale(glm::vec3(PressedScale));
}

void ButtonPressEffect::ButtonReleased(gh::GameObject* btn) {
    if (btn) btn->transform().setLocalScale(glm::vec3(1.0f));
}
