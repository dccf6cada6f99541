/*
 * Finds the top-most panel in a laid-out element list, gathers its usable buttons and keeps one of
 * them focused. refresh() has to run first: move() and setFocused() rely on the panel and
 * candidates it left behind. Candidates hold plain button pointers and rectangles copied from that
 * layout, so they go stale once the UI changes. reveal() only writes scroll positions, which show
 * at the next layout.
 */
#include "platform/ui/UiFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiPanel.h"

namespace gh {

namespace {

UiPanel* panelOf(const UiElement& e) {
    UiPanel* p = e.object->getComponent<UiPanel>();
    return p && p->enabled() ? p : nullptr;
}

// Starts at the parent, so an object is not inside itself.
bool inside(const GameObject& obj, const GameObject& ancestor) {
    for (const Transform* t = obj.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// A sliver is enough. intersect() gives a zero size when the two do not overlap, so an element
// wholly clipped away fails here.
bool visible(const UiElement& e) {
    const ScreenRect seen = e.rect.intersect(e.clip);
    return seen.size().x > 0.0f && seen.size().y > 0.0f;
}

// Starts above the object, so a scroll view on the button's own object is not considered.
ScrollView* scrollViewAbove(const GameObject& obj) {
    for (const Transform* t = obj.transform().parent(); t; t = t->parent()) {
        ScrollView* v = t->gameObject().getComponent<ScrollView>();
        if (v && v->enabled() && v->content) return v;
    }
    return nullptr;
}

// On screen, or scrolled out of a scroll view that can bring it back.
bool reachable(const UiElement& e) { return visible(e) || scrollViewAbove(*e.object); }

const ScreenRect* rectOf(const std::vector<UiElement>& elements, const GameObject* obj) {
    for (const UiElement& e : elements)
        if (e.object == obj) return &e.rect;
    return nullptr;
}

// Unit vector of a move on screen (y up).
glm::vec2 directionOf(UiCommand c) {
    switch (c) {
        case UiCommand::Up: return {0.0f, 1.0f};
        case UiCommand::Down: return {0.0f, -1.0f};
        case UiCommand::Left: return {-1.0f, 0.0f};
        case UiCommand::Right: return {1.0f, 0.0f};
        // The zero vector makes every distance along the move 0, so move() finds no target and the
        // focus stays.
        case UiCommand::Submit: break;
    }
    return {0.0f, 0.0f};
}

}  // namespace

void UiFocus::collect(const std::vector<UiElement>& elements) {
    candidates_.clear();
    size_t top = elements.size();
    // The list is in draw order, so the last panel in it is the one on top.
    for (size_t i = elements.size(); i-- > 0;)
        if (panelOf(elements[i])) {
            top = i;
            break;
        }
    if (top == elements.size()) {
        panel_.reset();
        return;
    }
    UiPanel* panel = panelOf(elements[top]);
    if (panel_.get() != panel) {
        panel_ = Ref<UiPanel>(*panel);
        // Dropped even if the button also lies inside the new panel, so that a panel coming up
        // starts on its default button.
        focused_.reset();
    }
    const GameObject& root = *elements[top].object;
    // Parents are laid out before their children, so the search can start after the panel. A
    // button on the panel's own object is therefore no candidate.
    for (size_t i = top + 1; i < elements.size(); ++i) {
        const UiElement& e = elements[i];
        if (e.button && e.button->usable() && reachable(e) && inside(*e.object, root))
            candidates_.push_back(Candidate{e.button, e.rect});
    }
}

bool UiFocus::isCandidate(const Button* b) const {
    for (const Candidate& c : candidates_)
        if (c.button == b) return true;
    return false;
}

// collect() leaves candidates only when there is a panel, so panel_ can be used once the list is
// known not to be empty. The fallback is the first candidate in draw order.
Button* UiFocus::firstChoice() const {
    if (candidates_.empty()) return nullptr;
    if (const GameObject* d = panel_->defaultButton.get()) {
        Button* b = d->getComponent<Button>();
        if (isCandidate(b)) return b;
    }
    return candidates_.front().button;
}

void UiFocus::refresh(const std::vector<UiElement>& elements) {
    collect(elements);
    if (!panel_) {
        focused_.reset();
        return;
    }
    // Also true when nothing is focused, since null is no candidate. With no candidates the focus
    // becomes null.
    if (!isCandidate(focused_.get())) {
        focused_ = Ref<Button>(firstChoice());
    }
}

void UiFocus::clear() {
    candidates_.clear();
    panel_.reset();
    focused_.reset();
}

// Tested against the panel of the last refresh. A button accepted here but clipped out of reach
// loses the focus again at the next refresh.
void UiFocus::setFocused(Button& button) {
    if (panel_ && button.usable() && inside(button.gameObject(), panel_->gameObject())) focused_ = Ref<Button>(button);
}

void UiFocus::move(UiCommand direction) {
    const Candidate* from = nullptr;
    for (const Candidate& c : candidates_)
        if (c.button == focused_.get()) from = &c;
    if (!from) return;
    const glm::vec2 way = directionOf(direction);
    const glm::vec2 across{way.y, -way.x};
    // Buttons within 45 degrees of the move come first; the others only when there are none,
    // so a button straight ahead beats a nearer one high above it.
    const Candidate* best[2] = {nullptr, nullptr};
    float bestScore[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (const Candidate& c : candidates_) {
        const glm::vec2 d = c.rect.center() - from->rect.center();
        const float along = d.x * way.x + d.y * way.y;
        // Leaves out the focused button itself and those level with it.
        if (along <= 0.5f) continue;
        const float side = std::fabs(d.x * across.x + d.y * across.y);
        const int group = side <= along ? 0 : 1;
        // Moving down, a button 100 straight below scores 100 and beats one 60 below and 30 aside,
        // which scores 120. One 40 below and 50 aside falls in the second group.
        const float score = along + 2.0f * side;
        if (score < bestScore[group]) {
            bestScore[group] = score;
            best[group] = &c;
        }
    }
    if (const Candidate* to = best[0] ? best[0] : best[1]) focused_ = Ref<Button>(*to->button);
}

// The layout must be current: shifts are measured from its rectangles but added to the present
// position, so a second call with the same list would scroll twice. Only the nearest scroll view
// moves.
void UiFocus::reveal(const std::vector<UiElement>& elements) {
    Button* b = focused_.get();
    ScrollView* view = b ? scrollViewAbove(b->gameObject()) : nullptr;
    if (!view) return;
    const ScreenRect* viewRect = rectOf(elements, &view->gameObject());
    const ScreenRect* contentRect = rectOf(elements, view->content.get());
    const ScreenRect* rect = rectOf(elements, &b->gameObject());
    if (!viewRect || !contentRect || !rect) return;
    const glm::vec2 spare = contentRect->size() - viewRect->size();
    float* position[2] = {&view->horizontalNormalizedPosition.raw, &view->verticalNormalizedPosition.raw};
    const bool scrolls[2] = {view->horizontal, view->vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis] || spare[axis] <= 0.0f) continue;
        // A higher position moves the content towards the low edge, bringing its high end in.
        float shift = 0.0f;
        // With a view from 100 to 500 and a button from 520 to 580, the shift is 80; with 400 to
        // spare the position rises by 0.2 and the button ends at 440 to 500.
        if (rect->max[axis] > viewRect->max[axis]) shift = rect->max[axis] - viewRect->max[axis];
        // Comes second so that a button overhanging both ends is aligned by its low edge.
        if (rect->min[axis] < viewRect->min[axis]) shift = rect->min[axis] - viewRect->min[axis];
        *position[axis] = std::clamp(*position[axis] + shift / spare[axis], 0.0f, 1.0f);
    }
}

}  // namespace gh
