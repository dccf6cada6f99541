#include "platform/render/SpriteShapes.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace gh {

namespace {

SpriteLayer shape(ShapeKind k, glm::vec4 box = {0, 0, 1, 1}, float tint = 1.0f) { return {k, box, tint, {}}; }
SpriteLayer glyph(const char* g, float tint = 0.25f, glm::vec4 box = {0.15f, 0.15f, 0.85f, 0.85f}) {
    return {ShapeKind::Rect, box, tint, g};
}

// Checked in order: the first key contained in the name wins, so longer keys come first.
const std::vector<std::pair<std::string, SpriteStyle>>& table() {
    static const std::vector<std::pair<std::string, SpriteStyle>> t = {
        {"unlock", {{shape(ShapeKind::Rounded), glyph("\u2713")}}},
        {"lock", {{shape(ShapeKind::Rounded, {0, 0, 1, 1}, 0.45f),
                   shape(ShapeKind::Frame, {0.32f, 0.42f, 0.68f, 0.82f}, 1.6f),
                   shape(ShapeKind::Rounded, {0.24f, 0.16f, 0.76f, 0.54f}, 1.6f)}}},
        {"unmute", {{shape(ShapeKind::Circle), glyph("\u266A")}}},
        {"mute", {{shape(ShapeKind::Circle, {0, 0, 1, 1}, 0.6f), glyph("\u266A\u2715")}}},
        {"pause", {{shape(ShapeKind::Circle), glyph("\u275A\u275A")}}},
        {"play", {{shape(ShapeKind::Rounded), glyph("\u25B6")}}},
        {"resume", {{shape(ShapeKind::Rounded), glyph("\u25B6")}}},
        {"home", {{shape(ShapeKind::Circle), glyph("\u2302")}}},
        {"replay", {{shape(ShapeKind::Circle), glyph("\u21BB")}}},
        {"retry", {{shape(ShapeKind::Circle), glyph("\u21BB")}}},
        {"close", {{shape(ShapeKind::Circle), glyph("\u2715")}}},
        {"back", {{shape(ShapeKind::Circle), glyph("\u25C0")}}},
        {"next", {{shape(ShapeKind::Circle), glyph("\u25B6")}}},
        {"left", {{shape(ShapeKind::Circle), glyph("\u25C0")}}},
        {"right", {{shape(ShapeKind::Circle), glyph("\u25B6")}}},
        {"brake", {{shape(ShapeKind::Rounded), glyph("\u25A0")}}},
        {"gas", {{shape(ShapeKind::Rounded), glyph("\u25B2")}}},
        {"nitro", {{shape(ShapeKind::Circle), glyph("\u26A1")}}},
        {"boost", {{shape(ShapeKind::Circle), glyph("\u26A1")}}},
        {"camera", {{shape(ShapeKind::Circle), glyph("\u25CE")}}},
        {"cam", {{shape(ShapeKind::Circle), glyph("\u25CE")}}},
        {"coin", {{shape(ShapeKind::Circle), shape(ShapeKind::Circle, {0.2f, 0.2f, 0.8f, 0.8f}, 0.8f)}}},
        {"star", {{glyph("\u2605", 1.0f, {0, 0, 1, 1})}}},
        {"health", {{shape(ShapeKind::Rounded), glyph("\u271A")}}},
        {"heart", {{glyph("\u2665", 1.0f, {0, 0, 1, 1})}}},
        {"time", {{shape(ShapeKind::Circle), glyph("\u25F7")}}},
        {"clock", {{shape(ShapeKind::Circle), glyph("\u25F7")}}},
        {"shield", {{shape(ShapeKind::Rounded), glyph("\u26E8")}}},
        {"setting", {{shape(ShapeKind::Circle), glyph("\u2699")}}},
        {"circle", {{shape(ShapeKind::Circle)}}},
        {"round", {{shape(ShapeKind::Circle)}}},
        {"frame", {{shape(ShapeKind::Frame)}}},
        {"border", {{shape(ShapeKind::Frame)}}},
        {"bar", {{shape(ShapeKind::Rect)}}},
        {"fill", {{shape(ShapeKind::Rect)}}},
    };
    return t;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

const SpriteStyle* SpriteShapes::lookup(std::string_view sprite) {
    const std::string name = lower(sprite);
    for (const auto& [key, style] : table())
        if (name.find(key) != std::string::npos) return &style;
    return nullptr;
}

const SpriteStyle& SpriteShapes::styleFor(std::string_view sprite) {
    static const SpriteStyle plain{{shape(ShapeKind::Rect)}};
    static const SpriteStyle panel{{shape(ShapeKind::Rounded)}};
    if (sprite.empty()) return plain;
    const SpriteStyle* found = lookup(sprite);
    return found ? *found : panel;
}

}  // namespace gh
