#pragma once
// The UI service: the screen the canvases fill, their layout in draw order, and pointer
// routing to buttons (press, release, click) and scroll views (drag), and the keyboard focus
// that keys and pads move over the top-most panel (UiFocus).
//
// A press goes to the top-most element under the point that takes presses (a button, or an
// image with raycastTarget) inside its scroll views' clips; the button on that element or its
// nearest ancestor gets it when usable. A non-interactable button or a plain image on top
// swallows the press, so nothing behind a panel reacts. Top-most is drawn last: higher
// canvas sort order, then later in the hierarchy (children over their parents, later
// siblings over earlier ones); equal sort orders keep the order canvases were enabled in.
// The release always reaches the pressed button (a held pedal must let go); the click runs
// only when the pointer comes up over the same, still usable, button. A held button that
// stops being usable lets go at the next input step, without a click. Dragging a press
// more than DragThreshold pixels inside a scroll view scrolls it instead (the pressed
// button lets go, without a click). A mouse wheel turned over a scroll view (found as a press
// there would find it) scrolls it by WheelStep of its size a notch; a view that only scrolls
// sideways takes the wheel's turn sideways, towards the player going right.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Service.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiFocus.h"

namespace gh {

class Engine;
class GameObject;

class Ui : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Ui;
    static constexpr int MaxPointers = 10;
    static constexpr float DragThreshold = 12.0f;
    static constexpr float WheelStep = 0.125f;

    Ui();

    // Pixels; 1280x720 until the window says otherwise.
    glm::vec2 screenSize() const { return screen_; }
    void setScreenSize(glm::vec2 size);

    // Every active UI object, laid out now, in draw order.
    const std::vector<UiElement>& elements();
    // An active UI object's rectangle on screen; empty for one not on an active canvas.
    std::optional<ScreenRect> screenRect(const GameObject& obj);

    // The button a press at this point would reach, or null.
    Button* hitTest(glm::vec2 point);
    void press(glm::vec2 point, int pointer = 0);
    void move(glm::vec2 point, int pointer = 0);
    void release(glm::vec2 point, int pointer = 0);
    // A mouse wheel turned by this many notches (y away from the player, x right) at the point.
    void wheel(glm::vec2 point, glm::vec2 notches);
    Button* pressedButton(int pointer = 0) const;
    bool isHeld(const Button& button) const;

    // A whole click on a usable button (press, release and click bindings), as a player's
    // would be; false, running nothing, when the button is not usable.
    bool click(Button& button);
    // Recordings hear of each whole click before its bindings run.
    void setClickListener(std::function<void(Button&)> listener) { clickListener_ = std::move(listener); }

    // The keyboard focus on the top-most panel (see UiFocus); null when no panel is up.
    Button* focusedButton();
    // The same with this frame's layout already in hand (as the renderer has it).
    Button* focusedButton(const std::vector<UiElement>& laidOut);
    // Puts the focus on a usable button of the top-most panel (a page that greys out the
    // focused button hands the focus on); anything else is left as it is.
    void setFocus(Button& button) { focus_.setFocused(button); }
    // A focus move, or a press of the focused button (false when nothing was pressed).
    bool command(UiCommand c);
    // While a page waits for a key or pad button to bind, keys and pads leave the focus alone.
    void holdFocus(bool held) { focusHeld_ = held; }

    // Canvases register themselves while enabled.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

    // Lets go of held buttons that stopped being usable, then routes the frame's pointer events.
    void readInput(Engine& engine) override;

private:
    struct Press {
        bool active = false;
        bool dragging = false;
        Ref<Button> button;
        Ref<ScrollView> view;
        glm::vec2 start{0.0f};
        glm::vec2 last{0.0f};
    };
    // The top-most element taking presses at the point, or null.
    const UiElement* topTarget(glm::vec2 point);
    static Button* handlerOf(const UiElement& e);
    static ScrollView* scrollViewOf(const UiElement& e);
    // The top-most scroll view under the point, for a press on its empty parts.
    ScrollView* scrollViewAt(glm::vec2 point);
    void dragScroll(ScrollView& view, glm::vec2 delta);
    // The laid-out rectangles of a scroll view and its content; false when either is not shown.
    bool viewAndContent(const ScrollView& view, ScreenRect& viewRect, ScreenRect& contentRect);
    void letGo(Press& p);
    void releaseStale();

    glm::vec2 screen_{1280.0f, 720.0f};
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> drawOrder_;
    std::vector<UiElement> elements_;
    std::array<Press, MaxPointers> presses_;
    std::function<void(Button&)> clickListener_;
    UiFocus focus_;
    bool focusHeld_ = false;
};

}  // namespace gh
