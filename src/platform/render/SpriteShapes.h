#pragma once
// What a sprite named in data looks like: the game draws its pictures itself, as layers of
// rounded, round or outlined shapes and symbols from the font, fitted into the image's box.
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

enum class ShapeKind { Rect, Rounded, Circle, Frame };

struct SpriteLayer {
    ShapeKind kind = ShapeKind::Rounded;
    glm::vec4 box{0.0f, 0.0f, 1.0f, 1.0f};  // min x, min y, max x, max y, as parts of the image
    float tint = 1.0f;                       // brightness against the image's colour
    std::string glyph;                       // drawn instead of a shape when set
};

struct SpriteStyle {
    std::vector<SpriteLayer> layers;
};

class SpriteShapes {
public:
    // Never empty: an empty name is a plain rectangle, an unknown one a rounded panel.
    static const SpriteStyle& styleFor(std::string_view sprite);
    // The table entry for one of the words of the name, or null.
    static const SpriteStyle* lookup(std::string_view sprite);
    // Every symbol the table draws from the font, once each.
    static std::vector<std::string> glyphs();
};

}  // namespace gh
