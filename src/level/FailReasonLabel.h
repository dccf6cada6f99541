#pragma once
// A label that says why the level failed (the countdown ran out or the truck was destroyed),
// on the continue panel and on the fail screen. Where no failure is known it keeps its text.
#include <string>

#include "platform/core/Component.h"

class FailReasonLabel : public gh::Component {
    GH_COMPONENT(FailReasonLabel)
public:
    std::string timeUpText;
    std::string destroyedText;

    void reflect(gh::Reflect& r) override;
    void onEnable() override;
};
