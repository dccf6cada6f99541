#pragma once
// One pointer (mouse or touch) event in UI screen space.
#include <glm/vec2.hpp>

namespace gh {

// Scroll: a mouse wheel turned while the pointer is at position, by scroll notches.
enum class PointerPhase { Down, Move, Up, Scroll };

// Positions are screen pixels with the origin at the bottom-left corner and y up, the
// UI's own space; a window's y-down mouse positions are flipped before they come here.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};
    int pointer = 0;  // 0: the mouse; fingers take 1 and up
    // Notches of a Scroll event: y up is the wheel turned away from the player, x right.
    glm::vec2 scroll{0.0f};
};

}  // namespace gh
