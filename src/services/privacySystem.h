/*
 * Holds two page addresses, filled through reflect, and the handlers that reflect offers as
 * operations for buttons to call.
 */
#pragma once
// The privacy-policy, terms-of-use and quit buttons.
#include <string>

#include "platform/core/Component.h"

class privacySystem : public gh::Component {
    GH_COMPONENT(privacySystem)
public:
    std::string privacyPolicyAddress;
    std::string termsOfUseAddress;

    void reflect(gh::Reflect& r) override;
    void PrivacyPolicy();
    void TermsOfUse();
    void quit();
};
