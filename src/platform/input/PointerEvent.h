#pragma once
// One pointer (mouse or touch) event in UI screen space.
#include <glm/vec2.hpp>

namespace gh {

enum class PointerPhase { Down, Move, Up };

// Positions are screen pixels with the origin at the bottom-left corner and y up, the
// UI's own space; a window's y-down mouse positions are flipped before they come here.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};
    int pointer = 0;  // 0: the mouse or first finger
};

}  // namespace gh
