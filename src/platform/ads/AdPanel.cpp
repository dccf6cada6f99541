/*
 * Builds the game's own ad screens from plain UI objects: a full-screen panel with a close button,
 * and a banner strip. Both start from a root canvas and are assembled inside one batch. Pressing
 * the close button reaches close() through a named binding, and close() passes it on to the local
 * ad service.
 */
#include "platform/ads/AdPanel.h"

#include "platform/ads/LocalAdService.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace gh {

namespace {

// Equal anchors pin the element to a point of its parent; differing ones stretch it between them.
GameObject& element(Engine& e, const char* name, GameObject& parent, glm::vec3 anchorMin, glm::vec3 anchorMax,
                    glm::vec3 pivot, glm::vec3 size, glm::vec3 offset = {}) {
    GameObject& o = e.createObject(name, &parent.transform());
    auto& r = o.addComponent<UiRect>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.size = size;
    o.transform().setLocalPosition(offset);
    return o;
}

Text& label(Engine& e, GameObject& parent, const std::string& text, int fontSize) {
    auto& t = e.createObject("Label", &parent.transform()).addComponent<Text>();  // fills its parent
    t.text = text;
    t.fontSize = fontSize;
    return t;
}

GameObject& canvasRoot(Engine& e, const char* name, int sortOrder) {
    GameObject& root = e.createObject(name);
    // An ad can be requested just before a scene change, as LevelComplete::leave does, so its
    // canvas must outlive the old scene.
    root.keepAcrossScenes = true;
    root.addComponent<Canvas>().sortOrder = sortOrder;
    return root;
}

}  // namespace

GameObject& AdPanel::create(Engine& e, AdKind kind) {
    e.beginBatch();  // the whole panel is made before any of it is created
    GameObject& root = canvasRoot(e, "AdPanel", SortOrder);
    root.addComponent<AdPanel>();
    GameObject& back = element(e, "Backdrop", root, {0, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}, {0, 0, 0});
    back.addComponent<Image>().color = {0.06f, 0.05f, 0.09f, 0.97f};  // takes every press under it
    // Only the rewarded kind mentions a reward; any other kind gets the general text.
    label(e, back, kind == AdKind::Rewarded ? "Rewarded video\nClose it to collect your reward" : "Advertisement",
          44);
    // A 110 by 110 square held by its own corner at anchor (1, 1), then moved 24 units inward on
    // both axes.
    GameObject& close = element(e, "Close", root, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {110, 110, 0}, {-24, -24, 0});
    close.addComponent<Image>().color = {0.85f, 0.2f, 0.2f, 1.0f};
    // The string must match the component and the name given in reflect().
    close.addComponent<Button>().onClick.push_back(Binding{Ref<GameObject>(root), "AdPanel.close", {}});
    root.addComponent<UiPanel>().defaultButton = Ref<GameObject>(close);
    label(e, close, "X", 56);
    e.endBatch();
    return root;
}

GameObject& AdPanel::createBanner(Engine& e) {
    e.beginBatch();
    // One below the full panel, so an open ad covers the banner.
    GameObject& root = canvasRoot(e, "AdBanner", SortOrder - 1);
    GameObject& strip = element(e, "Strip", root, {0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}, {0, 90, 0});
    strip.addComponent<Image>().color = {0.95f, 0.85f, 0.3f, 1.0f};
    label(e, strip, "Your ad here", 36).color = {0.1f, 0.1f, 0.1f, 1.0f};
    e.endBatch();
    return root;
}

void AdPanel::close() {
    // Only the local service is closed from here; with another service or none, the press has no
    // effect.
    if (auto* ads = dynamic_cast<LocalAdService*>(engine().findService<AdService>())) ads->closeAd();
}

void AdPanel::reflect(Reflect& r) { r.op("close", &AdPanel::close); }

}  // namespace gh
