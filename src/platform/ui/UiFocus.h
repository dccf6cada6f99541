#pragma once
// The keyboard focus: which button of the top-most active panel Enter, Space or a pad's A
// would press, and how the arrows, the d-pad and the left stick move it.
//
// The focus follows the laid-out UI. When another panel comes on top, or the focused button
// stops being usable, it goes to that panel's default button (or, lacking one, the first
// usable button in it). A move picks the nearest button whose centre lies that way, counting
// distance across the move twice as much as along it, so a column's next button beats a
// nearer one off to the side, and looking within 45 degrees of the move before wider; at the
// last button in a direction the focus stays. Buttons
// scrolled out of a scroll view in the panel count too, and reveal() scrolls the view to show
// the focused one.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/UiCommand.h"
#include "platform/ui/UiElement.h"

namespace gh {

class Button;
class UiPanel;

class UiFocus {
public:
    // Brings the focus up to date with the layout: the panel on top and its buttons.
    void refresh(const std::vector<UiElement>& elements);
    // What refresh() comes to when no panel is laid out: no panel, no focus.
    void clear();
    // Focuses a usable button inside the panel on top; others are refused.
    void setFocused(Button& button);
    // Moves the focus that way (Submit is the UI's to carry out: it clicks focused()).
    void move(UiCommand direction);
    // Scrolls the scroll view holding the focused button just far enough to show it whole.
    void reveal(const std::vector<UiElement>& elements);

    // Null when no panel is up.
    Button* focused() const { return focused_.get(); }
    UiPanel* panel() const { return panel_.get(); }

private:
    void collect(const std::vector<UiElement>& elements);
    Button* firstChoice() const;
    bool isCandidate(const Button* b) const;

    struct Candidate {
        Button* button;
        ScreenRect rect;
    };
    Ref<UiPanel> panel_;
    Ref<Button> focused_;
    std::vector<Candidate> candidates_;
};

}  // namespace gh
