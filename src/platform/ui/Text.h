#pragma once
// A text label.
#include <glm/vec4.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace gh {

// Where the text sits in its rectangle (scene files write the number).
enum class TextAlignment : int {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

class Text : public Component {
    GH_COMPONENT(Text)
public:
    std::string text;
    int fontSize = 32;  // reference units, scaled with the canvas
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment alignment = TextAlignment::MiddleCenter;

    void reflect(Reflect& r) override {
        r.field("text", text);
        r.field("fontSize", fontSize);
        r.field("color", color);
        r.field("alignment", alignment);
    }
};

}  // namespace gh
