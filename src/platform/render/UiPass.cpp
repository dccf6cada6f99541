/*
 * Turns the UI's element list into one vertex array plus a list of ranges, then draws spans of
 * those ranges. layout() clears both and walks the elements; images, glyphs and text end up in
 * addQuad(), which may cut a shape into pieces, and addPiece(), which appends to the last range or
 * opens a new one. Quads keep the order they were added in, so later ones cover earlier ones.
 * init() comes first, then in a frame layout(), addDiscs() if there are discs, and the draw calls,
 * which read what layout() left behind.
 */
#include "platform/render/UiPass.h"

#include "platform/render/Gl.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ByteHash.h"
#include "platform/render/FontFinder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiElement.h"

namespace gh {

namespace {

// Positions are in pixels with y running up: on an 800 pixel wide screen x = 400 lands at 0 in
// clip space. The fragment programs share this one vertex shader, so its outputs must cover the
// inputs they declare.
const char* VertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalf;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aParams;
layout(location = 5) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vHalf;
out vec4 vColour;
out vec4 vParams;
out vec2 vUv;
void main() {
    vLocal = aLocal;
    vHalf = aHalf;
    vColour = aColour;
    vParams = aParams;
    vUv = aUv;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// roundBox() is the signed distance to the shape's edge in pixels, negative inside, and alpha
// falls from 1 to 0 over the one pixel around it. The mode numbers must match the Mode enum. For
// an outline of width 4 the distance is folded around the middle of the stroke: 2 pixels inside
// the edge gives -2, drawn, while 5 pixels inside gives 1, discarded.
const char* FragmentSource = R"(
in vec2 vLocal;
in vec2 vHalf;
in vec4 vColour;
in vec4 vParams;
out vec4 fragColour;
float roundBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    int mode = int(vParams.y + 0.5);
    float d = roundBox(vLocal, vHalf, vParams.x);
    if (mode == 1) d = abs(d + vParams.z * 0.5) - vParams.z * 0.5;
    float alpha = clamp(0.5 - d, 0.0, 1.0);
    if (mode == 3) {
        // A pie: vParams.z the start angle, vParams.w the filled turn (negative: clockwise).
        float a = atan(vLocal.y, vLocal.x) - vParams.z;
        float turn = 6.2831853;
        float rel = vParams.w >= 0.0 ? mod(a, turn) : mod(-a, turn);
        if (rel > abs(vParams.w) * turn) alpha = 0.0;
    }
    if (alpha <= 0.0) discard;
    fragColour = vec4(vColour.rgb, vColour.a * alpha);
}
)";

// Square-cornered fills: the colour as it is, the rectangle's edges are the pixels'.
const char* FillFragmentSource = R"(
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// The texture supplies coverage alone; its own colour is ignored and the vertex colour takes its
// place.
const char* TextureFragmentSource = R"(
in vec4 vColour;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    float alpha = texture(uTexture, vUv).a;
    if (alpha <= 0.0) discard;
    fragColour = vec4(vColour.rgb, vColour.a * alpha);
}
)";

bool sameRect(const ScreenRect& a, const ScreenRect& b) { return a.min == b.min && a.max == b.max; }

// part holds the lower corner in x, y and the upper in z, w, as fractions of r: with r starting at
// 20 and 100 wide, part.x = 0.25 gives 45.
ScreenRect boxOf(const ScreenRect& r, const glm::vec4& part) {
    const glm::vec2 s = r.size();
    return {r.min + glm::vec2(part.x, part.y) * s, r.min + glm::vec2(part.z, part.w) * s};
}

// by is the share of the whole size to lose, half from either side: 0.06 turns a width of 100 into
// 94 around the same centre.
ScreenRect shrink(const ScreenRect& r, float by) {
    const glm::vec2 d = r.size() * (by * 0.5f);
    return {r.min + d, r.max - d};
}

// Panels popping in scale their objects; their text grows with them.
float objectScale(const UiElement& e) {
    // Multiplies the local scales from the element up to, but not including, the canvas object, or
    // up to the root when there is no canvas. The smaller axis counts, so text in an unevenly
    // squeezed panel follows the tighter side.
    float scale = 1.0f;
    const GameObject* canvasObject = e.canvas ? &e.canvas->gameObject() : nullptr;
    for (const Transform* t = &e.object->transform(); t && &t->gameObject() != canvasObject; t = t->parent())
        scale *= std::min(std::abs(t->localScale().x), std::abs(t->localScale().y));
    return scale;
}

// Alpha is left alone. The cap at 1 matters for tints above 1, which brighten.
glm::vec4 tinted(glm::vec4 c, float tint) { return {glm::min(glm::vec3(c) * tint, glm::vec3(1.0f)), c.a}; }

// Where a piece of text of that size starts in its box: column and row 0 left/upper,
// 1 centre/middle, 2 right/lower.
float alignedLeft(const ScreenRect& box, int column, int width) {
    // In a box from 0 to 200, a 50 wide text starts at 75 when centred and at 150 when set right.
    if (column == 1) return box.center().x - float(width) * 0.5f;
    if (column == 2) return box.max.x - float(width);
    return box.min.x;
}

// Returns the upper edge of the text, since y runs up: a bottom-aligned text starts its own height
// above the box's lower edge.
float alignedTop(const ScreenRect& box, int row, int height) {
    if (row == 1) return box.center().y + float(height) * 0.5f;
    if (row == 2) return box.min.y + float(height);
    return box.max.y;
}

}  // namespace

UiPass::~UiPass() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// The order of this array must follow the Program enum, as a range's program is used as the index
// into programs_.
bool UiPass::init(GlApi api, std::string& error) {
    const char* fragments[ProgramCount] = {FragmentSource, FillFragmentSource, TextureFragmentSource};
    for (int p = 0; p < ProgramCount; ++p) {
        if (!programs_[p].build(api, VertexSource, fragments[p], error)) return false;
        uScreen_[p] = programs_[p].uniform("uScreen");
        uTexture_[p] = programs_[p].uniform("uTexture");
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the buffer has to
    // be bound before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr auto stride = GLsizei(sizeof(Vertex));
    const auto attrib = [](GLuint i, GLint n, size_t offset) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    // These numbers must match the layout locations in VertexSource; a new Vertex member needs a
    // line in both.
    attrib(0, 2, offsetof(Vertex, position));
    attrib(1, 2, offsetof(Vertex, local));
    attrib(2, 2, offsetof(Vertex, half));
    attrib(3, 4, offsetof(Vertex, colour));
    attrib(4, 4, offsetof(Vertex, params));
    attrib(5, 2, offsetof(Vertex, uv));
    glBindVertexArray(0);
    vertices_.reserve(6 * 512);
    ranges_.reserve(64);
    lines_.reserve(8);

    const std::string font = FontFinder::find();
    if (font.empty()) fontError_ = "no DejaVuSans.ttf in the font folders (install fonts-dejavu-core); text is not drawn";
    else if (!text_.open(font, fontError_)) fontError_ += "; text is not drawn";
    return true;
}

const SpriteStyle& UiPass::styleFor(const std::string& sprite) {
    // Caches the address of the style, so a sprite name is looked up in SpriteShapes once. The
    // styles there must outlive this pass.
    auto it = styles_.find(sprite);
    if (it == styles_.end()) it = styles_.emplace(sprite, &SpriteShapes::styleFor(sprite)).first;
    return *it->second;
}

// A rounded or outlined shape only needs its shader near the edge: the part of the area well
// inside is one flat fill (solid) or nothing at all (outline), and the band around it keeps the
// shape's shader, so the picture is the same for a fraction of the pixels shaded.
void UiPass::addQuad(const ScreenRect& area, const ScreenRect& shape, const glm::vec4& colour, glm::vec4 params,
                     unsigned texture) {
    const int mode = int(params.y);
    // How far in from the edge the shape's shader still matters. An outline needs the larger of
    // corner radius and stroke, plus a pixel for the soft inner edge: radius 14 and stroke 9 give
    // 15, so a 200 x 100 frame leaves a 170 x 70 core undrawn.
    const float inset = mode == Solid ? params.x : mode == Outline ? std::max(params.x, params.z) + 1.0f : 0.0f;
    const ScreenRect core = ScreenRect{shape.min + inset, shape.max - inset}.intersect(area);
    // Pies, textures and square fills go out whole: a pie's cut runs through its middle, and the
    // other two already take a cheap program.
    const bool split = (mode == Solid && params.x >= 0.5f) || mode == Outline;
    if (!split || core.size().x <= 0.0f || core.size().y <= 0.0f) {
        addPiece(area, shape, colour, params, texture);
        return;
    }
    // Radius 0 is what sends the core to the fill program; an outline's core is skipped.
    if (mode == Solid) addPiece(core, shape, colour, {0.0f, float(Solid), 0.0f, 0.0f}, texture);
    // The band: below and above the core across the area, then left and right of it.
    addPiece({area.min, {area.max.x, core.min.y}}, shape, colour, params, texture);
    addPiece({{area.min.x, core.max.y}, area.max}, shape, colour, params, texture);
    // These two span the core's height alone, so the bands do not overlap; an overlap would blend
    // twice and show on translucent colours. When a linear fill cuts the area, some bands can be
    // empty, and addPiece() drops those.
    addPiece({{area.min.x, core.min.y}, {core.min.x, core.max.y}}, shape, colour, params, texture);
    addPiece({{core.max.x, core.min.y}, {area.max.x, core.max.y}}, shape, colour, params, texture);
}

void UiPass::addPiece(const ScreenRect& area, const ScreenRect& shape, const glm::vec4& colour, glm::vec4 params,
                      unsigned texture) {
    if (area.size().x <= 0.0f || area.size().y <= 0.0f) return;
    const int mode = int(params.y);
    // Must use the same 0.5 limit as the split in addQuad(), so that a solid below it counts as
    // square in both places.
    const Program program = mode == Textured                   ? TextureProgram
                            : mode == Solid && params.x < 0.5f ? FillProgram
                                                               : ShapeProgram;
    Range* range = ranges_.empty() ? nullptr : &ranges_.back();
    const bool clipChanged = range && !sameRect(range->clip, clip_);
    // Texture 0 means none and fits with any range; two different real textures do not.
    const bool textureClash = range && texture && range->texture && range->texture != texture;
    // Compares with the last range alone. Joining an earlier one would save draw calls but break
    // the painting order.
    if (!range || splitNext_ || clipChanged || textureClash || range->program != program) {
        splitNext_ = false;
        ranges_.push_back(Range{int(vertices_.size()), 0, texture, clip_, program});
        range = &ranges_.back();
    }
    if (texture) range->texture = texture;
    // Taken from the whole shape, not the area, so the pieces of a split quad measure distance to
    // the same edge and meet without a visible joint.
    const glm::vec2 centre = shape.center(), half = shape.size() * 0.5f;
    // The lower limit avoids dividing by zero for a shape without width or height. A cut area gets
    // the matching part of the texture.
    const glm::vec2 uvMin = (area.min - shape.min) / glm::max(shape.size(), glm::vec2(1e-6f));
    const glm::vec2 uvMax = (area.max - shape.min) / glm::max(shape.size(), glm::vec2(1e-6f));
    // Texture rows run top to bottom while y runs up.
    auto vertex = [&](float x, float y, float u, float v) {
        return Vertex{{x, y}, glm::vec2(x, y) - centre, half, colour, params, {u, 1.0f - v}};
    };
    const Vertex a = vertex(area.min.x, area.min.y, uvMin.x, uvMin.y);
    const Vertex b = vertex(area.max.x, area.min.y, uvMax.x, uvMin.y);
    const Vertex c = vertex(area.max.x, area.max.y, uvMax.x, uvMax.y);
    const Vertex d = vertex(area.min.x, area.max.y, uvMin.x, uvMax.y);
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    range->count += 6;
}

void UiPass::drawLayer(const SpriteLayer& layer, const ScreenRect& rect, const glm::vec4& colour, const Image& image) {
    const ScreenRect box = boxOf(rect, layer.box);
    const glm::vec4 c = tinted(colour, layer.tint);
    if (!layer.glyph.empty()) {
        drawGlyph(layer.glyph, box, c);
        return;
    }
    const glm::vec2 half = box.size() * 0.5f;
    // Half the shorter side is the largest radius that fits. A 100 x 40 box has 20 here: a circle
    // kind takes all 20, a rounded one stops at 14.
    const float smallest = std::min(half.x, half.y);
    float radius = 0.0f;
    if (layer.kind == ShapeKind::Circle) radius = smallest;
    else if (layer.kind == ShapeKind::Rounded || layer.kind == ShapeKind::Frame) radius = std::min(smallest, 14.0f);
    const Mode mode = layer.kind == ShapeKind::Frame ? Outline : Solid;
    const glm::vec4 params(radius, float(mode), std::max(2.0f, smallest * 0.18f), 0.0f);

    if (image.fillMethod == FillMethod::Radial) {
        const float amount = image.fillAmount;
        if (amount <= 0.0f) return;
        // The direction travels in the sign of the amount: a clockwise quarter is -0.25, which the
        // pie shader measures backwards from the start angle.
        const float start = glm::radians(image.radialStartDegrees());
        addQuad(box, box, c, {radius, float(mode == Outline ? Outline : Pie), start, image.fillClockwise ? -amount : amount});
        return;
    }
    // A linear fill cuts the shape, it does not squeeze it.
    const ImageFill fill = image.linearFill(box);
    addQuad(fill.rect, box, c, params);
}

void UiPass::drawImage(const Image& image, const ScreenRect& rect, float tint) {
    const glm::vec4 colour = tinted(image.color, tint);
    if (colour.a <= 0.0f) return;
    // The layers go out in list order, so a later one lies over those before it.
    for (const SpriteLayer& layer : styleFor(image.sprite).layers) drawLayer(layer, rect, colour, image);
}

void UiPass::drawTexture(const TextTexture& tex, glm::vec2 topLeft, const glm::vec4& colour) {
    // y runs up, so the rectangle hangs down from topLeft. Its size is the texture's own, one
    // texel to a pixel.
    const ScreenRect r{{topLeft.x, topLeft.y - float(tex.height)}, {topLeft.x + float(tex.width), topLeft.y}};
    addQuad(r, r, colour, {0.0f, float(Textured), 0.0f, 0.0f}, tex.texture);
}

void UiPass::drawGlyph(const std::string& glyph, const ScreenRect& box, const glm::vec4& colour) {
    // The glyph takes 80% of the shorter side, and at least 4 pixels: a 50 x 30 box gives 24.
    const int px = std::max(4, int(std::min(box.size().x, box.size().y) * 0.8f));
    const TextTexture* tex = text_.get(glyph, px);
    if (!tex) return;
    const glm::vec2 c = box.center();
    // Whole-pixel corners keep texels on pixels; a half-pixel offset, as an odd width would give,
    // could blur the glyph.
    drawTexture(*tex, {std::round(c.x - float(tex->width) * 0.5f), std::round(c.y + float(tex->height) * 0.5f)}, colour);
}

void UiPass::drawText(const Text& text, const ScreenRect& rect, float scale, float tint) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    // The size is settled before the texture is made, so scaled text is rendered afresh rather
    // than stretched: font size 20 at scale 1.5 asks for 30 pixels.
    const int px = int(std::lround(float(text.fontSize) * scale));
    if (px < 4) return;  // too small to read, as a panel starts to pop in
    // The value is read as row * 3 + column, so 5 means column 2, row 1: right, middle. Reordering
    // the alignment enum would break this.
    const int a = int(text.alignment);
    const glm::vec4 colour = tinted(text.color, tint);
    if (text.text.find('\n') != std::string::npos) {
        drawLines(text.text, rect, px, a, colour);
        return;
    }
    const TextTexture* tex = lineTexture(text.text, px, int(rect.size().x));
    if (!tex) return;
    const float x = alignedLeft(rect, a % 3, tex->width), y = alignedTop(rect, a / 3, tex->height);
    drawTexture(*tex, {std::round(x), std::round(y)}, colour);
}

const TextTexture* UiPass::lineTexture(const std::string& line, int px, int width) {
    // Tried unwrapped first, since the natural width tells whether wrapping is needed. A width of
    // zero or less turns wrapping off.
    const TextTexture* tex = text_.get(line, px);
    // Too wide for its box: wrap at the box.
    if (tex && width > 0 && tex->width > width) tex = text_.get(line, px, width);
    return tex;
}

// SDL_ttf wraps every line flush left, so each line is its own texture placed by the alignment;
// the block as a whole takes the row.
void UiPass::drawLines(const std::string& text, const ScreenRect& rect, int px, int alignment,
                       const glm::vec4& colour) {
    const int width = int(rect.size().x);
    // Works in two passes, because the block's full height must be known before its first line can
    // be placed. The texture pointers gathered here must stay valid until the second loop draws
    // them.
    lines_.clear();
    int blockHeight = 0, blankHeight = 0, blankLines = 0;
    // The <= lets a trailing newline count as a blank last line: "a\n" gives "a" and then an empty
    // line, after which start is 3 and the loop ends.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        line_.assign(text, start, end - start);
        const TextTexture* tex = line_.empty() ? nullptr : lineTexture(line_, px, width);
        // A null holds the place of a line without a texture, so the lines below it keep their
        // distance.
        lines_.push_back(tex);
        if (tex) blockHeight += tex->height;
        else ++blankLines;
        start = end + 1;
    }
    int unusedWidth = 0;
    // A blank line has no texture to take a height from, so it borrows that of a space at the same
    // size.
    if (blankLines && !text_.measure(" ", px, unusedWidth, blankHeight)) return;
    blockHeight += blankLines * blankHeight;
    // With the middle row, a box centred at y = 100 and a block 60 high, the first line's top is
    // at 130 and the rest step down from there.
    float top = std::round(alignedTop(rect, alignment / 3, blockHeight));
    for (const TextTexture* tex : lines_) {
        if (!tex) {
            top -= float(blankHeight);
            continue;
        }
        drawTexture(*tex, {std::round(alignedLeft(rect, alignment % 3, tex->width)), top}, colour);
        top -= float(tex->height);
    }
}

void UiPass::drawElement(Ui& ui, const UiElement& e, glm::vec2 screen) {
    clip_ = e.clip;
    float tint = 1.0f;
    ScreenRect rect = e.rect;
    // Press feedback: a held button darkens and sinks a little; a disabled one greys out with
    // its labels.
    if (e.button && ui.isHeld(*e.button)) {
        tint = 0.72f;
        // Image and text both use the smaller rectangle. The font size does not depend on it, so a
        // label shifts with its button without being rendered at a new size. Being held takes
        // precedence over being disabled.
        rect = shrink(rect, 0.06f);
    } else if (e.owner && !e.owner->interactable) {
        tint = 0.55f;
    }
    if (e.image) drawImage(*e.image, rect, tint);
    if (e.text) drawText(*e.text, rect, (e.canvas ? e.canvas->scaleFor(screen) : 1.0f) * objectScale(e), tint);
}

void UiPass::drawFocus(const UiElement& e, float scale) {
    // A bright ring just outside the button, over its labels, so the player sees what Enter presses.
    clip_ = e.clip;
    // The outline grows inwards from the ring's edge: at scale 1 it covers the band from 6 down to
    // 1 pixel outside the button. The lower limits keep it visible on small screens.
    const float gap = std::max(3.0f, 6.0f * scale), width = std::max(3.0f, 5.0f * scale);
    const ScreenRect ring{e.rect.min - gap, e.rect.max + gap};
    const glm::vec2 half = ring.size() * 0.5f;
    const float radius = std::min({half.x, half.y, 14.0f * scale + gap});
    addQuad(ring, ring, {1.0f, 0.85f, 0.2f, 1.0f}, {radius, float(Outline), width, 0.0f});
}

void UiPass::layout(Ui& ui, glm::ivec2 screen) {
    // clear() keeps the vectors' memory, so a UI of steady size does not allocate here again.
    vertices_.clear();
    ranges_.clear();
    screen_ = glm::vec2(screen);
    ui.setScreenSize(screen_);
    backdropOpen_ = true;
    // One layout for the whole pass: the elements, then the focus ring over them.
    const std::vector<UiElement>& list = ui.elements();
    const Button* focused = ui.focusedButton(list);
    for (const UiElement& e : list) {
        // Closed before the button is drawn, so the button's own quads fall outside the backdrop.
        if (backdropOpen_ && e.button) closeBackdrop();
        drawElement(ui, e, screen_);
    }
    // Without a button the whole UI is backdrop. It must be closed before the ring and the discs
    // are added, or they would enter its hash.
    if (backdropOpen_) closeBackdrop();
    // A second walk, so the ring also covers elements that come after the focused button.
    for (const UiElement& e : list)
        if (focused && e.button == focused) drawFocus(e, e.canvas ? e.canvas->scaleFor(screen_) : 1.0f);
    text_.endFrame();
}

void UiPass::addDiscs(const std::vector<CoinDisc>& discs) {
    // Uses screen_ from layout(), which also clears the quads, so discs must be added after
    // layout() and before drawing. The clip is reset because the last element's may still be set.
    clip_ = ScreenRect{{0.0f, 0.0f}, screen_};
    for (const CoinDisc& d : discs) {
        const ScreenRect r{d.centre - d.radius, d.centre + d.radius};
        addQuad(r, r, d.colour, {d.radius, float(Solid), 0.0f, 0.0f});
    }
}

// The backdrop ends here: its quads keep ranges of their own, and their hash stands for its picture
// (a text's texture is named by the range, so new words show as a change).
void UiPass::closeBackdrop() {
    backdropOpen_ = false;
    backdropRanges_ = ranges_.size();
    // Without this the next quad could join the backdrop's last range, and drawBackdrop() would
    // then draw it too.
    splitNext_ = true;
    ByteHash hash;
    // Included so that a resize changes the signature even when the quads stay the same.
    hash.add(screen_);
    for (const Range& r : ranges_) {
        hash.add(r.texture);
        hash.add(r.program);
        hash.add(r.clip);
        // Hashes raw bytes, so Vertex must not gain padding, whose content is unspecified and
        // could change the hash of an unchanged picture.
        hash.addBytes(vertices_.data() + r.first, size_t(r.count) * sizeof(Vertex));
    }
    backdropSignature_ = hash.value();
}

void UiPass::submit(size_t firstRange, size_t endRange) {
    if (firstRange >= endRange) return;
    for (int p = 0; p < ProgramCount; ++p) {
        programs_[p].use();
        ShaderProgram::set(uScreen_[p], screen_);
        ShaderProgram::set(uTexture_[p], 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Uploads the whole array even for part of the ranges, as their first index counts from its
    // start.
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    if (bytes > capacity_) {
        // Twice what is needed, so a slowly growing UI does not reallocate at each step. The
        // contents are lost here, which the full upload below makes good.
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
    // Scissoring is switched off again at the end, but blending stays on and depth test and
    // culling stay off, so whatever draws next must set what it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    int inUse = -1;
    for (size_t i = firstRange; i < endRange; ++i) {
        const Range& r = ranges_[i];
        if (r.program != inUse) programs_[inUse = r.program].use();
        // Rounded outwards to keep partly covered pixels: a clip from 10.4 to 20.2 becomes 10 to
        // 21. glScissor counts from the bottom left, like the UI. It rejects negative sizes, hence
        // the limit at 0 for clips that do not overlap.
        const glm::ivec2 lo = glm::ivec2(glm::floor(r.clip.min)), hi = glm::ivec2(glm::ceil(r.clip.max));
        glScissor(lo.x, lo.y, std::max(0, hi.x - lo.x), std::max(0, hi.y - lo.y));
        glBindTexture(GL_TEXTURE_2D, r.texture);
        glDrawArrays(GL_TRIANGLES, r.first, r.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace gh
