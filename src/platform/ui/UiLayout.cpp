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

template <class T> T* enabledComponent(const GameObject& obj) {
    T* c = obj.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

glm::vec2 xy(const glm::vec3& v) { return {v.x, v.y}; }

}  // namespace

ScreenRect UiLayout::Frame::screenRect() const {
    const glm::vec2 a = origin + scale * min;
    const glm::vec2 b = origin + scale * max;
    return {glm::min(a, b), glm::max(a, b)};
}

UiLayout::Frame UiLayout::canvasFrame(const Canvas& canvas, glm::vec2 screen) {
    const float s = canvas.scaleFor(screen);
    return Frame{{0.0f, 0.0f}, {s, s}, {0.0f, 0.0f}, screen / s};
}

UiLayout::Frame UiLayout::childFrame(const Frame& parent, const GameObject& child) {
    // Without a UiRect the object fills its parent.
    glm::vec2 anchorMin{0.0f}, anchorMax{1.0f}, pivot{0.5f}, grow{0.0f};
    if (const UiRect* r = child.getComponent<UiRect>()) {
        anchorMin = xy(r->anchorMin);
        anchorMax = xy(r->anchorMax);
        pivot = xy(r->pivot);
        grow = xy(r->size);
    }
    const glm::vec2 parentSize = parent.max - parent.min;
    const glm::vec2 anchorLo = parent.min + anchorMin * parentSize;
    const glm::vec2 anchorHi = parent.min + anchorMax * parentSize;
    const glm::vec2 size = anchorHi - anchorLo + grow;
    const glm::vec2 at = anchorLo + (anchorHi - anchorLo) * pivot + xy(child.transform().localPosition);
    Frame f;
    f.origin = parent.origin + parent.scale * at;
    f.scale = parent.scale * xy(child.transform().localScale);
    f.min = -pivot * size;
    f.max = (1.0f - pivot) * size;
    return f;
}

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
    // A canvas inside another is a root of its own, drawn in its own turn.
    if (depth > 0 && enabledComponent<Canvas>(obj)) return;
    Frame frame = given;
    if (view && view->content.get() == &obj) scroll(frame, *view, viewRect);

    UiElement e;
    e.object = &obj;
    e.canvas = w.canvas;
    e.rect = frame.screenRect();
    e.clip = clip;
    e.image = enabledComponent<Image>(obj);
    e.text = enabledComponent<Text>(obj);
    e.button = enabledComponent<Button>(obj);
    e.owner = e.button ? e.button : owner;
    e.scrollView = enabledComponent<ScrollView>(obj);
    w.out->push_back(e);

    ScreenRect childClip = clip;
    if (e.scrollView) {
        view = e.scrollView;
        childClip = clip.intersect(e.rect);
    }
    const ScreenRect innerViewRect = e.scrollView ? e.rect : viewRect;
    for (Transform* t : obj.transform().children())
        visit(w, t->gameObject(), childFrame(frame, t->gameObject()), childClip, depth + 1, view, innerViewRect,
              e.owner);
}

void UiLayout::build(const std::vector<Canvas*>& canvases, glm::vec2 screen, std::vector<UiElement>& out) {
    out.clear();
    const ScreenRect whole{{0.0f, 0.0f}, screen};
    for (Canvas* c : canvases) {
        if (!c->isActiveAndEnabled()) continue;
        visit(Walk{c, &out}, c->gameObject(), canvasFrame(*c, screen), whole, 0, nullptr, whole, nullptr);
    }
}

}  // namespace gh
