#pragma once
// Draws the UI over the scene: images as shapes, text through SDL_ttf, press feedback on held
// buttons, a ring on the keyboard focus, scroll views clipped. Everything goes out in one upload and few draw calls.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/CoinFlightLook.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/SpriteShapes.h"
#include "platform/render/TextCache.h"
#include "platform/ui/ScreenRect.h"

namespace gh {

class Ui;
class Image;
class Text;
struct UiElement;

class UiPass {
public:
    ~UiPass();
    // A missing font is not fatal: text is skipped and the reason kept in fontError().
    bool init(GlApi api, std::string& error);
    // Lays this frame's UI out. The elements before the first button are its backdrop: nothing
    // presses them, so a frozen scene's kept picture can take them in.
    void layout(Ui& ui, glm::ivec2 screen);
    // A hash of what the backdrop draws: equal while it stands still.
    uint64_t backdropSignature() const { return backdropSignature_; }
    void drawBackdrop() { submit(0, backdropRanges_); }
    // The laid-out UI, from its backdrop on or only what lies over it.
    void drawOver(bool withBackdrop) { submit(withBackdrop ? 0 : backdropRanges_, ranges_.size()); }
    // Round discs over everything laid out this frame (coins flying to their counter).
    void addDiscs(const std::vector<CoinDisc>& discs);
    const std::string& fontError() const { return fontError_; }
    TextCache& text() { return text_; }
    int lastQuadCount() const { return int(vertices_.size() / 6); }
    int lastBatchCount() const { return int(ranges_.size()); }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 local;    // from the shape's centre, pixels
        glm::vec2 half;     // the shape's half size
        glm::vec4 colour;
        glm::vec4 params;   // corner radius, mode, then mode-specific
        glm::vec2 uv;
    };
    // The programs a quad can take: a software renderer pays for the shape shader on every pixel,
    // so square-cornered fills and text take the cheap ones.
    enum Program { ShapeProgram = 0, FillProgram = 1, TextureProgram = 2, ProgramCount = 3 };
    struct Range {
        int first = 0;
        int count = 0;
        unsigned texture = 0;
        ScreenRect clip;
        Program program = ShapeProgram;
    };
    enum Mode { Solid = 0, Outline = 1, Textured = 2, Pie = 3 };

    void closeBackdrop();
    void submit(size_t firstRange, size_t endRange);
    void drawElement(Ui& ui, const UiElement& e, glm::vec2 screen);
    void drawFocus(const UiElement& e, float scale);
    void drawImage(const Image& image, const ScreenRect& rect, float tint);
    void drawLayer(const SpriteLayer& layer, const ScreenRect& rect, const glm::vec4& colour, const Image& image);
    void drawText(const Text& text, const ScreenRect& rect, float scale, float tint);
    void drawLines(const std::string& text, const ScreenRect& rect, int px, int alignment, const glm::vec4& colour);
    const TextTexture* lineTexture(const std::string& line, int px, int width);
    void drawGlyph(const std::string& glyph, const ScreenRect& box, const glm::vec4& colour);
    void drawTexture(const TextTexture& tex, glm::vec2 topLeft, const glm::vec4& colour);
    void addQuad(const ScreenRect& area, const ScreenRect& shape, const glm::vec4& colour, glm::vec4 params,
                 unsigned texture = 0);
    // One quad of the area, drawn with the program its mode needs.
    void addPiece(const ScreenRect& area, const ScreenRect& shape, const glm::vec4& colour, glm::vec4 params,
                  unsigned texture = 0);
    const SpriteStyle& styleFor(const std::string& sprite);

    ShaderProgram programs_[ProgramCount];
    int uScreen_[ProgramCount] = {-1, -1, -1}, uTexture_[ProgramCount] = {-1, -1, -1};
    unsigned vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Range> ranges_;
    ScreenRect clip_;
    glm::vec2 screen_{0.0f};
    size_t backdropRanges_ = 0;
    uint64_t backdropSignature_ = 0;
    bool backdropOpen_ = false;
    bool splitNext_ = false;  // the next quad starts a range of its own
    TextCache text_;
    std::string fontError_;
    std::vector<const TextTexture*> lines_;  // kept between frames so multi-line labels do not allocate
    std::string line_;
    std::unordered_map<std::string, const SpriteStyle*> styles_;
};

}  // namespace gh
