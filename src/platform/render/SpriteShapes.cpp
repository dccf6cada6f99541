/*
 * Turns a sprite's name into a list of layers to draw. The name is split into lower-case words,
 * the words are looked up in a fixed table, and a name without a match falls back to a plain or
 * rounded shape. The table and the fallbacks are function statics, so the pointers and references
 * given out stay valid and can be stored.
 */
#include "platform/render/SpriteShapes.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace gh {

namespace {

// The box and tint are shares of the image's own box and colour, so one entry serves images of
// different sizes and colours.
SpriteLayer shape(ShapeKind k, glm::vec4 box = {0, 0, 1, 1}, float tint = 1.0f) { return {k, box, tint, {}}; }
// The Rect here goes unused, because a layer with a glyph is drawn as text; the default box leaves
// a 15% margin for the shape behind.
SpriteLayer glyph(const char* g, float tint = 0.25f, glm::vec4 box = {0.15f, 0.15f, 0.85f, 0.85f}) {
    return {ShapeKind::Rect, box, tint, g};
}

// A driving pad: a dark rim round a light face, so it reads on white snow as on black asphalt.
SpriteStyle pad(ShapeKind k, const char* g) {
    // Layers are drawn back to front: the dark shape fills the box and the light one, inset by 9%
    // on each side, leaves the rim showing.
    return {{shape(k, {0, 0, 1, 1}, 0.12f), shape(k, {0.09f, 0.09f, 0.91f, 0.91f}), glyph(g, 0.12f)}};
}

// The words of a sprite's name are looked up in order: the first entry matching any word
// wins, so bars and frames come before the icons whose names they may carry.
const std::vector<std::pair<std::string, SpriteStyle>>& table() {
    // Matching is by whole word, so "lock" doesn't catch "unlock"; order counts between different
    // words, as in "lock_frame", where the earlier "frame" wins. The pad keys need a name in one
    // piece: "padgas" finds the pad, while "PadGas" splits and finds "gas".
    static const std::vector<std::pair<std::string, SpriteStyle>> t = {
        {"bar", {{shape(ShapeKind::Rect)}}},
        {"fill", {{shape(ShapeKind::Rect)}}},
        {"frame", {{shape(ShapeKind::Frame)}}},
        {"border", {{shape(ShapeKind::Frame)}}},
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
        {"padgas", pad(ShapeKind::Rounded, "\u25B2")},
        {"padbrake", pad(ShapeKind::Rounded, "\u25A0")},
        {"padleft", pad(ShapeKind::Circle, "\u25C0")},
        {"padright", pad(ShapeKind::Circle, "\u25B6")},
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
        {"shield", {{shape(ShapeKind::Rounded), glyph("\u2B1F")}}},
        {"setting", {{shape(ShapeKind::Circle), glyph("\u2699")}}},
        {"settings", {{shape(ShapeKind::Circle), glyph("\u2699")}}},
        {"circle", {{shape(ShapeKind::Circle)}}},
        {"round", {{shape(ShapeKind::Rounded)}}},
        {"rounded", {{shape(ShapeKind::Rounded)}}},
        {"panel", {{shape(ShapeKind::Rounded)}}},
        // A truck picture: body, cab and two wheels.
        {"truck", {{shape(ShapeKind::Rounded, {0.05f, 0.3f, 0.95f, 0.6f}),
                    shape(ShapeKind::Rounded, {0.45f, 0.55f, 0.85f, 0.82f}, 0.8f),
                    shape(ShapeKind::Circle, {0.1f, 0.08f, 0.36f, 0.42f}, 0.2f),
                    shape(ShapeKind::Circle, {0.64f, 0.08f, 0.9f, 0.42f}, 0.2f)}}},
    };
    return t;
}

// "PanelBackground" -> panel, background; "lock_img2" -> lock, img.
std::vector<std::string> words(std::string_view name) {
    std::vector<std::string> out;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) out.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast matters: a plain char above 127 may be negative, which the cctype functions
        // don't accept.
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalpha(c)) {
            flush();
            continue;
        }
        // A capital starts a new word when it follows a small letter, so "HUDBar" stays one word,
        // "hudbar", and doesn't find "bar".
        if (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]))) flush();
        word.push_back(char(std::tolower(c)));
    }
    flush();
    return out;
}

}  // namespace

const SpriteStyle* SpriteShapes::lookup(std::string_view sprite) {
    const std::vector<std::string> w = words(sprite);
    // The table is the outer loop, so its order decides the match rather than the order of the
    // name's words.
    for (const auto& [key, style] : table())
        if (std::find(w.begin(), w.end(), key) != w.end()) return &style;
    return nullptr;
}

std::vector<std::string> SpriteShapes::glyphs() {
    std::vector<std::string> out;
    // The list keeps the table's order. An entry is a layer's whole string, so it may hold two
    // symbols, as the mute one does.
    for (const auto& [key, style] : table())
        for (const SpriteLayer& l : style.layers)
            if (!l.glyph.empty() && std::find(out.begin(), out.end(), l.glyph) == out.end()) out.push_back(l.glyph);
    return out;
}

const SpriteStyle& SpriteShapes::styleFor(std::string_view sprite) {
    static const SpriteStyle plain{{shape(ShapeKind::Rect)}};
    static const SpriteStyle panel{{shape(ShapeKind::Rounded)}};
    if (sprite.empty()) return plain;
    const SpriteStyle* found = lookup(sprite);
    return found ? *found : panel;
}

}  // namespace gh
