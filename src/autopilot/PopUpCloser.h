#pragma once
// Closes what a player closes to get on with the level: the briefing and the introductions'
// pop-ups, by pressing their close buttons.

#include "platform/ui/Button.h"

namespace gh {

class Engine;

class PopUpCloser {
public:
    // Presses one close button that is on screen; true when it pressed one.
    bool closeOne(Engine& engine);

private:
    static bool closes(const Button& b);
};

}  // namespace gh
