/*
 * Opens the privacy policy or the terms of use, or quits the game, all through the Device service.
 * The two addresses are filled in through reflect. Each handler looks the service up when pressed
 * and does nothing if there is none.
 */
#include "services/privacySystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/device/Device.h"

void privacySystem::reflect(gh::Reflect& r) {
    r.field("privacyPolicyAddress", privacyPolicyAddress);
    r.field("termsOfUseAddress", termsOfUseAddress);
    r.op("PrivacyPolicy", &privacySystem::PrivacyPolicy);
    r.op("TermsOfUse", &privacySystem::TermsOfUse);
    r.op("quit", &privacySystem::quit);
}

void privacySystem::PrivacyPolicy() {
    if (gh::Device* device = engine().findService<gh::Device>()) device->openUrl(privacyPolicyAddress);
}

void privacySystem::TermsOfUse() {
    if (gh::Device* device = engine().findService<gh::Device>()) device->openUrl(termsOfUseAddress);
}

void privacySystem::quit() {
    if (gh::Device* device = engine().findService<gh::Device>()) device->quit();
}
