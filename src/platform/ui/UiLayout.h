#pragma once
// Lays the UI out: each canvas's active objects, parents before children, with their screen
// rectangles and clips, in the order they are drawn (later ones on top).
#include <glm/vec2.hpp>
#include <vector>

#include "platform/ui/UiElement.h"

namespace gh {

class Canvas;
class GameObject;
class ScrollView;
class UiRect;

class UiLayout {
public:
    // Canvases in draw order; `out` is cleared and refilled (its capacity is kept).
    static void build(const std::vector<Canvas*>& canvases, glm::vec2 screen, std::vector<UiElement>& out);

    // Maps an element's local units (origin at its pivot) to screen pixels.
    struct Frame {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 min{0.0f};  // its rectangle in local units
        glm::vec2 max{0.0f};
        ScreenRect screenRect() const;
    };
    static Frame canvasFrame(const Canvas& canvas, glm::vec2 screen);
    static Frame childFrame(const Frame& parent, const GameObject& child);
    static Frame childFrame(const Frame& parent, const GameObject& child, const UiRect* rect);
    // Moves a scroll view's content frame to the view's normalised position.
    static void scroll(Frame& content, const ScrollView& view, const ScreenRect& viewRect);

private:
    struct Walk {
        const Canvas* canvas;
        std::vector<UiElement>* out;
    };
    // `frame` is the canvas's own at depth 0, the parent's below.
    static void visit(const Walk& w, GameObject& obj, const Frame& frame, const ScreenRect& clip, int depth,
                      const ScrollView* view, const ScreenRect& viewRect, const Button* owner);
};

}  // namespace gh
