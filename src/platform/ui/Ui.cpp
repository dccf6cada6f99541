/*
 * Turns pointer events, wheel turns and focus commands into button presses and scrolling. Hit
 * tests and scrolling work on a layout that elements() rebuilds at each call into one shared
 * vector, so an element pointer lasts only until the next layout. Each pointer has a slot in
 * presses_ that carries its button and scroll view from press through move to release. readInput()
 * drives a frame in a fixed order: stale buttons let go, the focus is refreshed, pointer events
 * are routed, then focus commands run.
 */
#include "platform/ui/Ui.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPanel.h"

namespace gh {

// Both vectors are cleared and refilled at each layout and keep their capacity, so a UI within
// these sizes is laid out without growing them.
Ui::Ui() {
    elements_.reserve(256);
    drawOrder_.reserve(8);
}

void Ui::setScreenSize(glm::vec2 size) {
    // A minimised window reports nothing useful; keep the last real size.
    if (size.x >= 1.0f && size.y >= 1.0f) screen_ = size;
}

// Removing it first keeps a canvas from being listed twice and puts a re-enabled one last, which
// places it on top among equal sort orders.
void Ui::addCanvas(Canvas& canvas) {
    removeCanvas(canvas);
    canvases_.push_back(Ref<Canvas>(canvas));
}

void Ui::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &canvas; });
}

// The strict comparison never swaps equals: sort orders 5, 0, 5 become 0, 5, 5 with the first 5
// still ahead. Callers that run bindings must not keep pointers into the result, since a binding
// may cause another layout.
const std::vector<UiElement>& Ui::elements() {
    drawOrder_.clear();
    for (auto& r : canvases_)
        if (r) drawOrder_.push_back(r.get());
    // Stable, like std::stable_sort, without the buffer that takes from the heap every frame;
    // a scene has a handful of canvases.
    for (size_t i = 1; i < drawOrder_.size(); ++i)
        for (size_t j = i; j > 0 && drawOrder_[j]->sortOrder < drawOrder_[j - 1]->sortOrder; --j)
            std::swap(drawOrder_[j], drawOrder_[j - 1]);
    UiLayout::build(drawOrder_, screen_, elements_);
    return elements_;
}

// Costs a full layout per call; to look up many objects, walk one elements() result instead.
std::optional<ScreenRect> Ui::screenRect(const GameObject& obj) {
    for (const UiElement& e : elements())
        if (e.object == &obj) return e.rect;
    return std::nullopt;
}

// ---- pointer routing ---------------------------------------------------------------------

const UiElement* Ui::topTarget(glm::vec2 point) {
    const auto& list = elements();
    // Backwards, because what is drawn last lies on top.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const bool takesPresses = it->button || (it->image && it->image->raycastTarget);
        if (takesPresses && it->rect.contains(point) && it->clip.contains(point)) return &*it;
    }
    return nullptr;
}

// The nearest enabled button ends the search even when it is not usable. Callers test usable()
// themselves, so a greyed-out button swallows the press instead of handing it to one further up.
Button* Ui::handlerOf(const UiElement& e) {
    if (e.button) return e.button;
    // A label or icon inside a button passes the press on to it.
    for (Transform* t = e.object->transform().parent(); t; t = t->parent()) {
        Button* b = t->gameObject().getComponent<Button>();
        if (b && b->enabled()) return b;
    }
    return nullptr;
}

// Starts at the element itself, so a press on the view's own backdrop counts. A view without
// content is passed over in favour of one further out.
ScrollView* Ui::scrollViewOf(const UiElement& e) {
    for (Transform* t = &e.object->transform(); t; t = t->parent()) {
        ScrollView* v = t->gameObject().getComponent<ScrollView>();
        if (v && v->enabled() && v->content) return v;
    }
    return nullptr;
}

ScrollView* Ui::scrollViewAt(glm::vec2 point) {
    const auto& list = elements();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->scrollView && it->scrollView->content && it->rect.contains(point) && it->clip.contains(point))
            return it->scrollView;
    return nullptr;
}

Button* Ui::hitTest(glm::vec2 point) {
    const UiElement* top = topTarget(point);
    Button* b = top ? handlerOf(*top) : nullptr;
    return b && b->usable() ? b : nullptr;
}

void Ui::press(glm::vec2 point, int pointer) {
    if (pointer < 0 || pointer >= MaxPointers) return;
    Press& p = presses_[size_t(pointer)];
    if (p.active) letGo(p);  // a lost release: end the old press first
    // Looked up after letGo(), whose release bindings may have changed the UI.
    const UiElement* top = topTarget(point);
    Button* b = top ? handlerOf(*top) : nullptr;
    p = Press{};
    p.active = true;
    p.start = p.last = point;
    p.view = Ref<ScrollView>(top ? scrollViewOf(*top) : scrollViewAt(point));
    if (b && b->usable()) {
        p.button = Ref<Button>(b);
        // Runs last, with the slot already filled, so a binding that asks isHeld() hears true.
        b->runPress();
    }
}

void Ui::move(glm::vec2 point, int pointer) {
    if (pointer < 0 || pointer >= MaxPointers) return;
    Press& p = presses_[size_t(pointer)];
    if (!p.active || !p.view) return;
    if (!p.dragging && glm::distance(point, p.start) > DragThreshold) {
        p.dragging = true;
        if (Button* b = p.button.get()) {
            // Emptied before the release runs, so the binding no longer finds this pointer holding
            // the button and the later release() cannot click it.
            p.button.reset();
            b->runRelease();
        }
    }
    // Scrolls by the way since the last move, not since the press. Pressed at y 100 and moved to
    // 110, nothing scrolls; at 115 the threshold of 12 is passed and the content moves 5 pixels.
    if (p.dragging) dragScroll(*p.view, point - p.last);
    p.last = point;
}

void Ui::release(glm::vec2 point, int pointer) {
    if (pointer < 0 || pointer >= MaxPointers) return;
    Press& p = presses_[size_t(pointer)];
    if (!p.active) return;
    Button* b = p.button.get();
    // The slot is free before any binding runs, so a binding may press or query this pointer
    // again.
    p = Press{};
    if (!b || b->gameObject().isDestroying()) return;
    b->runRelease();
    // Checked afresh after the release bindings: they may have destroyed or disabled the button,
    // or opened a panel over it, and then there is no click.
    if (b->alive() && b->usable() && hitTest(point) == b) b->runClick();
}

void Ui::letGo(Press& p) {
    Button* b = p.button.get();
    p = Press{};
    if (b && !b->gameObject().isDestroying()) b->runRelease();
}

// Takes both rectangles from a single layout and copies them out, so they agree with each other
// and outlive the next rebuild.
bool Ui::viewAndContent(const ScrollView& view, ScreenRect& viewRect, ScreenRect& contentRect) {
    const ScreenRect* v = nullptr;
    const ScreenRect* c = nullptr;
    for (const UiElement& e : elements()) {
        if (e.object == &view.gameObject()) v = &e.rect;
        if (e.object == view.content.get()) c = &e.rect;
    }
    if (!v || !c) return false;
    viewRect = *v;
    contentRect = *c;
    return true;
}

void Ui::dragScroll(ScrollView& view, glm::vec2 delta) {
    ScreenRect viewRect, contentRect;
    if (!viewAndContent(view, viewRect, contentRect)) return;
    // The travel in pixels between position 0 and 1. With 400 to spare, a drag of 40 changes the
    // position by 0.1, which moves the content 40 pixels and keeps it under the pointer. Without
    // spare room the axis is skipped, which also avoids dividing by zero.
    const glm::vec2 spare = contentRect.size() - viewRect.size();
    // Dragging the content right brings its left part into view: the position goes down.
    if (view.horizontal && spare.x > 0.0f) view.horizontalNormalizedPosition -= delta.x / spare.x;
    if (view.vertical && spare.y > 0.0f) view.verticalNormalizedPosition -= delta.y / spare.y;
}

void Ui::wheel(glm::vec2 point, glm::vec2 notches) {
    const UiElement* top = topTarget(point);
    ScrollView* view = top ? scrollViewOf(*top) : scrollViewAt(point);
    ScreenRect viewRect, contentRect;
    if (!view || !viewAndContent(*view, viewRect, contentRect)) return;
    const glm::vec2 spare = contentRect.size() - viewRect.size();
    const bool upAndDown = view->vertical && spare.y > 0.0f;
    // With no vertical travel, one notch towards the player (y -1) becomes x +1, a step to the
    // right.
    const glm::vec2 turn = upAndDown ? notches : glm::vec2(notches.x - notches.y, 0.0f);
    // Turned away from the player the view shows what lies above; to the right, what lies right.
    const glm::vec2 step = WheelStep * viewRect.size();
    // A view 400 pixels across steps 50 a notch; with 500 to spare that is 0.1 of the position.
    if (view->horizontal && spare.x > 0.0f) view->horizontalNormalizedPosition += turn.x * step.x / spare.x;
    if (upAndDown) view->verticalNormalizedPosition += turn.y * step.y / spare.y;
}

Button* Ui::pressedButton(int pointer) const {
    if (pointer < 0 || pointer >= MaxPointers) return nullptr;
    return presses_[size_t(pointer)].button.get();
}

bool Ui::isHeld(const Button& button) const {
    return std::any_of(presses_.begin(), presses_.end(), [&](const Press& p) { return p.button.get() == &button; });
}

// True means the press ran, not that the click did: a press or release binding that makes the
// button unusable leaves the click out.
bool Ui::click(Button& button) {
    if (!button.usable()) return false;
    if (clickListener_) clickListener_(button);
    button.runPress();
    if (button.alive()) button.runRelease();
    if (button.usable()) button.runClick();
    return true;
}

Button* Ui::focusedButton() { return focusedButton(elements()); }

// Asking also updates the focus, so the answer fits the layout passed in.
Button* Ui::focusedButton(const std::vector<UiElement>& laidOut) {
    focus_.refresh(laidOut);
    return focus_.focused();
}

bool Ui::command(UiCommand c) {
    // Refreshes the focus first, since move() chooses among the buttons the last refresh
    // collected.
    Button* b = focusedButton();
    if (c != UiCommand::Submit) {
        focus_.move(c);
        focus_.reveal(elements());
        return false;
    }
    return b && click(*b);
}

// The slot stays active with its view, so the same pointer can still drag the scroll view after
// its button has let go.
void Ui::releaseStale() {
    for (Press& p : presses_) {
        Button* b = p.button.get();
        if (b && !b->usable()) {
            p.button.reset();
            if (!b->gameObject().isDestroying()) b->runRelease();
        }
    }
}

// Whether some panel could be on top. A laid-out panel is an enabled UiPanel on an active
// object, so with none such (a level in play) the layout would find none.
static bool anyPanelUp(const Engine& engine) {
    for (const UiPanel* p : engine.liveComponentsOf<UiPanel>())
        if (p->enabled() && p->gameObject().activeInHierarchy()) return true;
    return false;
}

void Ui::readInput(Engine& engine) {
    releaseStale();
    // Every frame, so a panel that closed and opened again starts on its default button; the
    // layout only when a panel could be up, for it is most of the UI's cost headless.
    if (anyPanelUp(engine)) focus_.refresh(elements());
    else focus_.clear();
    Input* input = engine.findService<Input>();
    if (!input) return;
    // Pointer events go before commands, so a Submit acts on the panel that a click in the same
    // frame brought up.
    for (const PointerEvent& e : input->pointerEvents()) {
        switch (e.phase) {
            case PointerPhase::Down: press(e.position, e.pointer); break;
            case PointerPhase::Move: move(e.position, e.pointer); break;
            case PointerPhase::Up: release(e.position, e.pointer); break;
            case PointerPhase::Scroll: wheel(e.position, e.scroll); break;
        }
    }
    if (!focusHeld_)
        for (UiCommand c : input->uiCommands()) command(c);
}

}  // namespace gh
