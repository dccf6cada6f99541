/*
 * Flips the button's own mute flag, then sets the audio service's volume to 0 or 1 and swaps the
 * sprite to match. The flag still flips if the service or the image is absent.
 */
#include "services/muteScript.h"

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"

void muteScript::reflect(gh::Reflect& r) {
    r.field("muteSprite", muteSprite);
    r.field("UnmuteSprite", UnmuteSprite);
    r.field("mute", mute);
    r.op("taggleMute", &muteScript::taggleMute);
}

void muteScript::taggleMute() {
    mute = !mute;
    gh::Audio* audio = engine().findService<gh::Audio>();
    gh::Image* image = getComponent<gh::Image>();
    if (mute) engine().log().info("mute");
    if (audio) audio->setVolume(mute ? 0.0f : 1.0f);
    if (image) image->sprite = mute ? muteSprite : UnmuteSprite;
}
