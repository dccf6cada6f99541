#pragma once
// One UI object as laid out for a frame: where it is on screen and what it shows.
#include "platform/ui/ScreenRect.h"

namespace gh {

class GameObject;
class Canvas;
class Image;
class Text;
class Button;
class ScrollView;

struct UiElement {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    ScreenRect rect;
    ScreenRect clip;  // the part of the screen it may draw in (scroll views cut it)
    // Its enabled components; null when absent or disabled.
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    // The button it belongs to: its own, or the nearest one above it (a button's label).
    const Button* owner = nullptr;
    ScrollView* scrollView = nullptr;
};

}  // namespace gh
