#include "platform/ui/UiFocus.h"

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiPanel.h"

namespace gh {

namespace {

UiPanel* panelOf(const UiElement& e) {
    UiPanel* p = e.object->getComponent<UiPanel>();
    return p && p->enabled() ? p : nullptr;
}

bool inside(const GameObject& obj, const GameObject& ancestor) {
    for (const Transform* t = obj.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

bool visible(const UiElement& e) {
    const ScreenRect seen = e.rect.intersect(e.clip);
    return seen.size().x > 0.0f && seen.size().y > 0.0f;
}

// Unit vector of a move on screen (y up).
glm::vec2 directionOf(UiCommand c) {
    switch (c) {
        case UiCommand::Up: return {0.0f, 1.0f};
        case UiCommand::Down: return {0.0f, -1.0f};
        case UiCommand::Left: return {-1.0f, 0.0f};
        case UiCommand::Right: return {1.0f, 0.0f};
        case UiCommand::Submit: break;
    }
    return {0.0f, 0.0f};
}

}  // namespace

void UiFocus::collect(const std::vector<UiElement>& elements) {
    candidates_.clear();
    size_t top = elements.size();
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
        focused_.reset();
    }
    const GameObject& root = *elements[top].object;
    for (size_t i = top + 1; i < elements.size(); ++i) {
        const UiElement& e = elements[i];
        if (e.button && e.button->usable() && visible(e) && inside(*e.object, root))
            candidates_.push_back(Candidate{e.button, e.rect});
    }
}

bool UiFocus::isCandidate(const Button* b) const {
    for (const Candidate& c : candidates_)
        if (c.button == b) return true;
    return false;
}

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
    if (!isCandidate(focused_.get())) {
        focused_ = Ref<Button>(firstChoice());
    }
}

void UiFocus::move(UiCommand direction) {
    const Candidate* from = nullptr;
    for (const Candidate& c : candidates_)
        if (c.button == focused_.get()) from = &c;
    if (!from) return;
    const glm::vec2 way = directionOf(direction);
    const glm::vec2 across{way.y, -way.x};
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates_) {
        const glm::vec2 d = c.rect.center() - from->rect.center();
        const float along = d.x * way.x + d.y * way.y;
        if (along <= 0.5f) continue;
        const float score = along + 2.0f * std::fabs(d.x * across.x + d.y * across.y);
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (best) focused_ = Ref<Button>(*best->button);
}

}  // namespace gh
