#pragma once
// A line of text that tells the player why a press did nothing, and clears itself a moment later.
#include <string>

#include "platform/core/Component.h"

class NoticeLine : public gh::Component {
    GH_COMPONENT(NoticeLine)
public:
    float seconds = 2.5f;

    // Shown at once; a newer line replaces it and starts its time again.
    void Say(const std::string& line);
    void Clear();

    void reflect(gh::Reflect& r) override;
};
