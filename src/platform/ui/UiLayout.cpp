/*
 * Walks each canvas's object tree depth first and writes one element per active object, parents
 * before children, which makes the output the draw order. A Frame travels down the walk: an origin
 * in screen pixels, the scale accumulated so far, and the object's extent around its pivot in its
 * own units. The clip, the nearest scroll view and the owning button are handed down alongside it.
 */
#include "platform/ui/UiLayout.h"

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace gh {

namespace {

// The first component of each kind the layout reads, as getComponent finds them, in one walk
// over the object's components.
struct Parts {
    // Applies even when disabled; the other parts go through ifEnabled() before use.
    const UiRect* rect = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    ScrollView* scrollView = nullptr;
};

// The first of a kind holds the slot even when disabled, so a later enabled one of that kind is
// not used.
template <class T> void takeFirst(T*& slot, Component* c) {
    if (!slot) slot = componentCast<T>(c);
}

Parts partsOf(const GameObject& obj) {
    Parts p;
    for (const auto& c : obj.components()) {
        takeFirst(p.rect, c.get());
        takeFirst(p.canvas, c.get());
        takeFirst(p.image, c.get());
        takeFirst(p.text, c.get());
        takeFirst(p.button, c.get());
        takeFirst(p.scrollView, c.get());
    }
    return p;
}

template <class T> T* ifEnabled(T* c) { return c && c->enabled() ? c : nullptr; }

glm::vec2 xy(const glm::vec3& v) { return {v.x, v.y}; }

}  // namespace

ScreenRect UiLayout::Frame::screenRect() const {
    const glm::vec2 a = origin + scale * min;
    const glm::vec2 b = origin + scale * max;
    // A negative scale swaps the corners: origin 100, scale -1 and extent 0 to 50 give 100 and 50,
    // sorted here to 50 and 100.
    return {glm::min(a, b), glm::max(a, b)};
}

UiLayout::Frame UiLayout::canvasFrame(const Canvas& canvas, glm::vec2 screen) {
    const float s = canvas.scaleFor(screen);
    // Dividing by the scale makes the frame cover the whole screen: 1920x1080 gives scale 1.5 and
    // a 1280x720 frame, 2560x1080 the same scale and a frame about 1707 wide.
    return Frame{{0.0f, 0.0f}, {s, s}, {0.0f, 0.0f}, screen / s};
}

UiLayout::Frame UiLayout::childFrame(const Frame& parent, const GameObject& child) {
    return childFrame(parent, child, child.getComponent<UiRect>());
}

UiLayout::Frame UiLayout::childFrame(const Frame& parent, const GameObject& child, const UiRect* r) {
    // Without a UiRect the object fills its parent.
    glm::vec2 anchorMin{0.0f}, anchorMax{1.0f}, pivot{0.5f}, grow{0.0f};
    if (r) {
        anchorMin = xy(r->anchorMin);
        anchorMax = xy(r->anchorMax);
        pivot = xy(r->pivot);
        grow = xy(r->size);
    }
    const glm::vec2 parentSize = parent.max - parent.min;
    const glm::vec2 anchorLo = parent.min + anchorMin * parentSize;
    const glm::vec2 anchorHi = parent.min + anchorMax * parentSize;
    // The size adds to the span between the anchors. In a parent 1280 wide, anchors 0.25 and 0.75
    // span 640, and a size of -40 leaves 600; with equal anchors it is the whole size.
    const glm::vec2 size = anchorHi - anchorLo + grow;
    const glm::vec2 at = anchorLo + (anchorHi - anchorLo) * pivot + xy(child.transform().localPosition());
    Frame f;
    f.origin = parent.origin + parent.scale * at;
    f.scale = parent.scale * xy(child.transform().localScale());
    // The extent is measured from the pivot, which sits at the origin, so scaling leaves the pivot
    // in place.
    f.min = -pivot * size;
    f.max = (1.0f - pivot) * size;
    return f;
}

// At position 1, content 900 tall in a view from 0 to 400 has 500 to spare and gets its low edge
// at -500, its top at 400. Content that fits stays where its own rectangle puts it.
void UiLayout::scroll(Frame& content, const ScrollView& view, const ScreenRect& viewRect) {
    const ScreenRect now = content.screenRect();
    const glm::vec2 pos = view.normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float spare = now.size()[axis] - viewRect.size()[axis];
        if (spare <= 0.0f) continue;
        const float wantMin = viewRect.min[axis] - spare * pos[axis];
        content.origin[axis] += wantMin - now.min[axis];
    }
}

void UiLayout::visit(const Walk& w, GameObject& obj, const Frame& given, const ScreenRect& clip, int depth,
                     const ScrollView* view, const ScreenRect& viewRect, const Button* owner) {
    if (!obj.activeInHierarchy() || obj.isDestroying()) return;
    const Parts parts = partsOf(obj);
    // A canvas inside another is a root of its own, drawn in its own turn.
    if (depth > 0 && ifEnabled(parts.canvas)) return;
    // A canvas is given its own frame, anything below it its parent's.
    Frame frame = depth > 0 ? childFrame(given, obj, parts.rect) : given;
    // Must come before the rectangle is stored and the children are visited, because they take
    // their places from this frame.
    if (view && view->content.get() == &obj) scroll(frame, *view, viewRect);

    UiElement e;
    e.object = &obj;
    e.canvas = w.canvas;
    e.rect = frame.screenRect();
    e.clip = clip;
    e.image = ifEnabled(parts.image);
    e.text = ifEnabled(parts.text);
    e.button = ifEnabled(parts.button);
    e.owner = e.button ? e.button : owner;
    e.scrollView = ifEnabled(parts.scrollView);
    w.out->push_back(e);

    ScreenRect childClip = clip;
    // Changed after the element is stored, so a scroll view clips its descendants but not itself.
    // Intersecting keeps nested views within the outer ones.
    if (e.scrollView) {
        view = e.scrollView;
        childClip = clip.intersect(e.rect);
    }
    const ScreenRect innerViewRect = e.scrollView ? e.rect : viewRect;
    for (Transform* t : obj.transform().children())
        visit(w, t->gameObject(), frame, childClip, depth + 1, view, innerViewRect, e.owner);
}

void UiLayout::build(const std::vector<Canvas*>& canvases, glm::vec2 screen, std::vector<UiElement>& out) {
    out.clear();
    const ScreenRect whole{{0.0f, 0.0f}, screen};
    for (Canvas* c : canvases) {
        if (!c->isActiveAndEnabled()) continue;
        // Depth 0 marks the root: it takes the canvas frame as it is, without reading a UiRect of
        // its own, and is not skipped as a nested canvas.
        visit(Walk{c, &out}, c->gameObject(), canvasFrame(*c, screen), whole, 0, nullptr, whole, nullptr);
    }
}

}  // namespace gh
