/*
 * Hands the object's position to the audio service, and does nothing when there is none.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

namespace gh {

void AudioListener::place() {
    if (Audio* a = engine().findService<Audio>()) a->setListenerPosition(transform().position());
}

}  // namespace gh
